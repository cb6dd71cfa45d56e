/*
 * Builds the byte streams that the match view tests feed to the loader. A pose is packed into a
 * frame, frames and event texts are wrapped into records with a command and a length, and the
 * records are joined into one stream, which is either served by a test or put into the fake assets
 * and loaded from there.
 */
#include "match_stream.h"

#include "engine/assets/text_asset.h"
#include "matchview/playback/g2_file_load.h"

namespace matchtest {

// Walks down the path and creates only the nodes that are missing, so paths with a common start
// share their nodes. An empty path gives the model itself.
engine::Ref<engine::Node> JointPath(const engine::Ref<engine::Node>& model, std::string_view path) {
    auto parent = model;
    while (!path.empty()) {
        const auto cut = path.find('/');
        const auto part = std::string(path.substr(0, cut));
        // After the last part there is no slash left; the path becomes empty and the loop ends.
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        const auto existing = parent->Find(part);
        parent = existing ? existing : engine::Node::Create(part, parent);
    }
    return parent;
}

Bytes Record(std::int32_t command, const Bytes& payload) {
    runtime::ByteWriter writer;
    // The length counts the payload only: 3 bytes of payload make a record of 4 + 4 + 3 = 11.
    writer.WriteBigEndian(command).WriteBigEndian(static_cast<std::int32_t>(payload.size())).WriteBytes(payload);
    return writer.Take();
}

Bytes FrameRecord(const Bytes& frame) {
    runtime::ByteWriter payload;
    // The frame starts after 13 filler bytes; an event's text, below, starts after 11.
    payload.WriteBytes(Bytes(13, 0xEE)).WriteBytes(frame);
    return Record(8, payload.Take());
}

Bytes EventRecord(std::string_view json) {
    runtime::ByteWriter payload;
    payload.WriteBytes(Bytes(11, 0xEE)).WriteText(json);
    return Record(4, payload.Take());
}

Bytes BatchRecord(std::int16_t kind, const std::vector<Bytes>& frames) {
    runtime::ByteWriter writer;
    // Only the sum of the frame lengths is written, with nothing between the frames. Two frames of
    // 100 and 200 bytes give a total of 300 and a payload of 7 + 2 + 2 + 10 + 4 + 300 = 325.
    writer.WriteBytes(Bytes(7, 0xEE)).Write(kind).Write(static_cast<std::int16_t>(frames.size()));
    std::int32_t total = 0;
    for (const auto& frame : frames) total += static_cast<std::int32_t>(frame.size());
    writer.WriteBytes(Bytes(10, 0xEE)).Write(total);
    for (const auto& frame : frames) writer.WriteBytes(frame);
    return Record(9, writer.Take());
}

framefeed::FramePose Lineup(std::int32_t timeStamp, glm::vec3 ball) {
    framefeed::FramePose pose;
    pose.timeStamp = timeStamp;
    pose.ball = ball;
    for (int slot = 0; slot < framefeed::kSlotCount; ++slot) {
        auto& player = pose.slots[static_cast<std::size_t>(slot)];
        const int side = slot / framefeed::kPlayersPerSide;
        player.id = side < 2 ? 10 + slot : 0;
        // x runs from -50 to 50 and starts again after 11 slots: slot 13 gives 13 % 11 = 2 and so
        // -30. Slots beyond the two sides stand on the middle line with the id 0.
        player.position = {static_cast<float>(slot % 11) * 10 - 50, 0, side == 0 ? -20.0F : side == 1 ? 20.0F : 0};
    }
    return pose;
}

Bytes Packed(const framefeed::FramePose& pose) {
    Bytes unpacked(framefeed::kUnpackedBytes);
    framefeed::Unpacked(pose, unpacked.data());
    // The buffer is sized for two full sides and then cut to what was written. A negative result
    // becomes 0, so a pose that cannot be packed yields an empty frame.
    Bytes packed(framefeed::PackedSize(framefeed::kPlayersPerSide, framefeed::kPlayersPerSide));
    const int size = framefeed::Pack(unpacked.data(), packed.data(), static_cast<int>(packed.size()));
    packed.resize(static_cast<std::size_t>(std::max(size, 0)));
    return packed;
}

Bytes Frames(const std::vector<std::int32_t>& timeStamps) {
    std::vector<Bytes> records;
    for (const auto stamp : timeStamps) records.push_back(FrameRecord(Packed(Lineup(stamp))));
    return Join(records);
}

Bytes Join(const std::vector<Bytes>& parts) {
    Bytes joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

void LoadPackaged(Game::testing_support::FakeAssets& assets, const Bytes& stream, std::function<void()> onFailed) {
    // The asset has to be there before the loader asks for it. Each call uses the same path, so a
    // test can load one stream after another.
    assets.Add("Match/stream", std::make_shared<engine::TextAsset>("stream", stream));
    Game::DreyG2FileLoad::Instance().OnStartLoadFile("Match/stream", std::move(onFailed));
}

}  // namespace matchtest
