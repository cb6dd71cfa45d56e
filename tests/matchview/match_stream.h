#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../presentation/fake_assets.h"
#include "engine/scene/node.h"
#include "runtime/bytes.h"
#include "standins/framefeed/frame_codec.h"

/// Match streams made record by record, and the loads that show them.
namespace matchtest {

using runtime::Bytes;

/// A record: big-endian command and size, then the payload.
Bytes Record(std::int32_t command, const Bytes& payload);

/// A frame record around the frame's bytes, behind the 13 bytes that the scan skips.
Bytes FrameRecord(const Bytes& frame);

/// An event record around the text, behind the 11 bytes that the scan skips.
Bytes EventRecord(std::string_view json);

/// A batch of frames of one length, of the given kind (5 for a goal highlight).
Bytes BatchRecord(std::int16_t kind, const std::vector<Bytes>& frames);

/// Players standing in two lines and three referees, the ball at `ball`, at `timeStamp`.
framefeed::FramePose Lineup(std::int32_t timeStamp, glm::vec3 ball = glm::vec3(0));

Bytes Packed(const framefeed::FramePose& pose);

/// A packed line-up frame at each of the time stamps, one record each.
Bytes Frames(const std::vector<std::int32_t>& timeStamps);

Bytes Join(const std::vector<Bytes>& parts);

/// The node at `path` below `model`, made with every missing node on the way, as a model's joints hang.
engine::Ref<engine::Node> JointPath(const engine::Ref<engine::Node>& model, std::string_view path);

/// Packages `stream` as a text asset and loads it.
void LoadPackaged(Game::testing_support::FakeAssets& assets, const Bytes& stream,
                  std::function<void()> onFailed = nullptr);

}  // namespace matchtest
