#include <glm/gtc/quaternion.hpp>

#include "engine/assets/text_asset.h"
#include "engine/scene/node.h"
#include "matchview/match_stream.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/playback/g2_file_load.h"
#include "support/figure.h"

namespace {
using namespace Game;
using matchtest::Bytes;

/// Frames 100 apart in time stamp, every player turning a little more each frame.
Bytes Turning(int count) {
    std::vector<Bytes> records;
    for (int frame = 0; frame < count; ++frame) {
        auto pose = matchtest::Lineup(100 * (frame + 1));
        for (auto& slot : pose.slots) {
            for (int joint = 0; joint < 25; ++joint) {
                slot.rotations[joint] = glm::angleAxis(0.01F * static_cast<float>(frame + joint), glm::vec3(0, 1, 0));
            }
        }
        records.push_back(matchtest::FrameRecord(matchtest::Packed(pose)));
    }
    return matchtest::Join(records);
}

/// A model with the stream's joints.
engine::Ref<engine::Node> Model() {
    const auto model = engine::Node::Create("model");
    for (const auto& [index, path] : DreyG2Datas::JointNameDic) matchtest::JointPath(model, path);
    return model;
}

struct Match {
    Match() {
        DreyG2Datas::InitJointNameInfo();
        for (int slot = 0; slot < 25; ++slot) {
            const int side = slot / 11;
            const auto id = side < 2 ? DreyG2FileLoad::GetPlayerShowId(10 + slot, side, slot % 11)
                                     : DreyG2FileLoad::GetRefereeShowId(slot - 22);
            animators[id] = Model()->AddComponent<DreyAnimator>();
        }
        matchtest::LoadPackaged(*assets, Turning(200));
    }

    /// One step that shows the next frame fully.
    void Step(int span) {
        clock += span;
        if (!loader.OnDealSimMatch(clock, ball, animators, true, false)) {
            loader.ReStartPlay();
            clock = 1;
            loader.OnDealSimMatch(clock, ball, animators, true, false);
        }
    }

    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
    DreyG2FileLoad& loader = DreyG2FileLoad::Instance();
    engine::Ref<engine::Node> ball = engine::Node::Create("ball");
    ShowAnimators animators;
    int clock = 0;
};

/// What a step works out for 25 models: each joint's matrix from its parent's as the unpacker makes it, mirrored,
/// made relative to its parent through an inverse, and turned into a rotation and a position.
struct FlatJoints {
    /// Flattened, as the unpacker's slots are: out of line, the matrix maths goes through memory at every call, and
    /// the loop takes half as long again.
    [[gnu::flatten]] void Run() {
        const auto& parents = framefeed::JointParents();
        const auto& offsets = framefeed::JointOffsets();
        engine::Matrix4 flip(1);
        flip[0][0] = -1;
        for (int slot = 0; slot < 25; ++slot) {
            for (int joint = 0; joint < 25; ++joint) {
                const auto parent = parents[joint];
                auto local = glm::mat4_cast(turns[joint]);
                local[3] = engine::Vector4(offsets[joint], 1);
                global[joint] = parent < 0 ? local : global[parent] * local;
                mirrored[joint] = global[joint] * flip;
                const auto relative = parent < 0 ? mirrored[joint] : glm::inverse(mirrored[parent]) * mirrored[joint];
                rotations[slot * 25 + joint] = glm::normalize(glm::quat_cast(glm::mat3(relative)));
                positions[slot * 25 + joint] = engine::Vector3(relative[3]) * 0.3042F;
            }
        }
        bench::DoNotOptimize(rotations.data());
    }

    std::array<engine::Quaternion, 25> turns = [] {
        std::array<engine::Quaternion, 25> all;
        for (int joint = 0; joint < 25; ++joint) all[joint] = glm::angleAxis(0.01F * joint, glm::vec3(0, 1, 0));
        return all;
    }();
    std::array<engine::Matrix4, 25> global{};
    std::array<engine::Matrix4, 25> mirrored{};
    std::vector<engine::Quaternion> rotations = std::vector<engine::Quaternion>(625);
    std::vector<engine::Vector3> positions = std::vector<engine::Vector3>(625);
};

bench::Measurement PlaybackStep() {
    Match match;
    FlatJoints flat;
    match.Step(1);
    return bench::Race([&] { match.Step(100); }, [&] { flat.Run(); });
}

bench::Measurement CatchUp() {
    Match match;
    match.Step(1);
    const auto oneFrame = bench::Race([&] { match.Step(100); }, [] {}).ours;
    const auto fifty = bench::Race([&] { match.Step(5'000); }, [] {}).ours;
    return {fifty, oneFrame};
}

Bytes SmallFrames(int count) {
    const Bytes one = matchtest::FrameRecord(Bytes(10, 0xAB));
    Bytes stream;
    stream.reserve(one.size() * static_cast<std::size_t>(count));
    for (int record = 0; record < count; ++record) stream.insert(stream.end(), one.begin(), one.end());
    return stream;
}

bench::Measurement ScanGrowth() {
    const auto assets = testing_support::FakeAssets::Install();
    auto& loader = DreyG2FileLoad::Instance();
    const auto scan = [&](const std::string& name) {
        loader.OnStartLoadFile(name, [] {});
        bench::DoNotOptimize(loader.MaxPlayTime());
    };
    assets->Add("large", std::make_shared<engine::TextAsset>("large", SmallFrames(100'000)));
    assets->Add("small", std::make_shared<engine::TextAsset>("small", SmallFrames(10'000)));
    return bench::Race([&] { scan("large"); },
                       [&] {
                           for (int time = 0; time < 10; ++time) scan("small");
                       });
}

// Missed at about 1.3 (50 us beside 39): the step does the flat loop's maths and, beside it, decodes each rotation with
// the square root and the normalisation that keep frames the same to the bit, writes the unpacker's 40 KB block and
// reads it back, checks each parent joint for a degenerate matrix and each pose for numbers, and places 625 joints and
// their shadows. Of the step, the unpacker takes a quarter, the local matrices half and placing the joints a quarter.
const bench::Figure kPlaybackStep("match: playback step of 25 models / the same joint maths over flat arrays", 1.2,
                                  PlaybackStep);
const bench::Figure kCatchUp("match: step that catches up 50 frames / step of one frame", std::nullopt, CatchUp);
const bench::Figure kScanGrowth("match: scan of 100,000 records / ten scans of 10,000", 1.5, ScanGrowth);

}  // namespace
