/*
 * Checks sequences, which run clips, activations and signals on a common clock, and skeletons,
 * which pose parts by animations played or queued on a track. Both are driven by steps of
 * simulated time, and the checks fall shortly before and after a moment when something should
 * change. Figure supplies the skeleton for the drawn test and the queue test, so its durations, 1
 * for "wave" and 0.5 for "rest", underlie the expected times in both.
 */
#include "../ui/board.h"
#include "engine/animation/sequencer.h"
#include "engine/animation/skeleton.h"
#include "engine/render/texture.h"
#include "runtime/errors.h"
#include "support/frames.h"

namespace engine::board {
namespace {

using support::CountPixels;
using support::StepFrames;
using support::StepSeconds;

// Notes the names of the messages that reach its node, in order, and drops their text.
class Receiver : public Component {
public:
    std::vector<std::string> heard;

protected:
    bool OnMessage(std::string_view operation, const std::string& /*text*/) override {
        heard.emplace_back(operation);
        return true;
    }
};

// Climbs 10 in one second at an even pace, so that height tells the clip's time.
std::shared_ptr<AnimationClip> Rise() {
    return AnimationClip::Parse("Rise", R"({"tracks": [{"position.y": [[0, 0], [1, 10]]}]})");
}

TEST(Sequencer, PlaysTimedClipsActivatesAndSignals) {
    Node& stage = *Node::Create("Stage");
    Node& hero = *Node::Create("Hero", stage);
    Node& logo = *Node::Create("Logo", stage);
    auto& receiver = *stage.AddComponent<Receiver>();
    auto& sequencer = *stage.AddComponent<Sequencer>();
    using Kind = Sequence::TrackKind;
    // Hero's clip starts at 0.5, lasts 1 and runs at double speed. Logo is active from 1 to 2. The
    // signal at 2 has no path and goes to the sequencer's own node, where the receiver listens.
    sequencer.sequence =
        std::make_shared<Sequence>("Intro", std::vector<Sequence::Track>{
                                                {Kind::Animation, "Hero", {{0.5F, 1, Rise(), 0, 2}}, {}},
                                                {Kind::Activation, "Logo", {{1, 1}}, {}},
                                                {Kind::Signal, "", {}, {{2, "Done", ""}}},
                                            });
    int stopped = 0;
    sequencer.onStopped = [&] { ++stopped; };
    EXPECT_EQ(sequencer.Duration(), 2);

    StepFrames(1);
    EXPECT_TRUE(sequencer.IsPlaying());
    // The track switches Logo off before its clip begins, although the node was created active.
    EXPECT_FALSE(logo.ActiveSelf());
    StepSeconds(0.75);
    // At about 0.77 the clip has run 0.27 s at double speed: 0.54 of the way, or 5.4.
    EXPECT_NEAR(hero.LocalPosition().y, 5.5F, 0.5F);
    EXPECT_FALSE(logo.ActiveSelf());
    sequencer.Pause();
    StepSeconds(1);
    // The second spent paused does not count, so the clock goes on from here and passes 1 in the
    // next half second.
    EXPECT_NEAR(sequencer.Time(), 0.77F, 0.05F);
    sequencer.Play();
    StepSeconds(0.5);
    EXPECT_TRUE(logo.ActiveSelf());
    EXPECT_THAT(receiver.heard, testing::IsEmpty());
    // Passes 2, the end: the signal goes out once, play stops and onStopped is called.
    StepSeconds(1);
    EXPECT_THAT(receiver.heard, testing::ElementsAre("Done"));
    EXPECT_FALSE(sequencer.IsPlaying());
    EXPECT_EQ(stopped, 1);

    // An unknown kind of track is refused, and so is a clip block that names no clip to play.
    EXPECT_THROW((void)Sequence::Parse("Bad", R"({"tracks": [{"kind": "sound"}]})"), runtime::FormatError);
    EXPECT_THROW((void)Sequence::Parse("Bad", R"({"tracks": [{"clips": [{"duration": 1}]}]})"), runtime::FormatError);
}

/// A skeleton of a red body of 40 by 40 and a green arm of 40 by 10 that turns from lying to standing.
std::shared_ptr<SkeletonData> Figure() {
    // Both sprites are cut from this one picture, the body from rows 0 to 39 and the arm from rows
    // 48 to 57.
    Bitmap pixels(64, 64);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) pixels.At(x, y) = Color32::From(kRed);
    }
    for (int y = 48; y < 58; ++y) {
        for (int x = 0; x < 40; ++x) pixels.At(x, y) = Color32::From(kGreen);
    }
    const auto texture = std::make_shared<Texture2D>(std::move(pixels));
    const auto body = std::make_shared<Sprite>(texture, Sprite::Layout{.rect = Rect{0, 0, 40, 40}});
    // The pivot is the middle of the left edge, so the arm turns about that end and not about its
    // centre.
    const auto arm = std::make_shared<Sprite>(texture, Sprite::Layout{.rect = Rect{0, 48, 40, 10}, .pivot = {0, 0.5F}});
    using Part = SkeletonData::Part;
    // The parent is an index into this list. The arm's position is relative to the body: its pivot
    // lies 20 to the right.
    std::vector<Part> parts{Part{.name = "body", .sprite = body},
                            Part{.name = "arm", .parent = 0, .position = {20, 0}, .sprite = arm}};
    SkeletonData::Animation wave{"wave", 1, {}};
    wave.parts.push_back({.part = 1, .rotation = AnimationCurve::Linear(0, 0, 1, 90)});
    SkeletonData::Animation rest{"rest", 0.5F, {}};
    // A flat curve that holds the arm at 0, so that playing "rest" visibly lays it down again. The
    // animation ends at 0.5, before the curve does.
    rest.parts.push_back({.part = 1, .rotation = AnimationCurve::Linear(0, 0, 1, 0)});
    return std::make_shared<SkeletonData>("Figure", std::move(parts), std::vector{wave, rest});
}

TEST_F(Board, ASkeletonPosesItsPartsAndQueuesAnimations) {
    auto& graphic = *Box(root, {100, 100, 200, 100}).AddComponent<SkeletonGraphic>();
    graphic.SetSkeletonData(Figure());
    auto& state = graphic.AnimationState();
    EXPECT_FALSE(state.SetAnimation(0, "dance", true));
    EXPECT_TRUE(state.SetAnimation(0, "wave", false));
    // Waits until the wave has ended at 1 and then another 0.5, so it begins at 1.5.
    EXPECT_TRUE(state.AddAnimation(0, "rest", true, 0.5F));

    StepFrames(1, 0.001);
    Bitmap picture = CaptureScreen();
    support::WritePicture("skeleton_lying", picture);
    EXPECT_NEAR(CountPixels(picture, kRed), 1600, 40);
    // The box is centred on (200, 150), so the arm lies from x 220 to 260 and is 10 high: 400
    // pixels, with some room for its edges.
    EXPECT_NEAR(CountPixels(picture.Crop({220, 145, 40, 10}), kGreen), 400, 60);

    // The wave has ended but stays current and holds its last pose: the arm stands on (220, 150),
    // from y 150 to 190.
    StepSeconds(1);
    picture = CaptureScreen();
    support::WritePicture("skeleton_standing", picture);
    EXPECT_NEAR(CountPixels(picture.Crop({215, 150, 10, 40}), kGreen), 400, 60);
    EXPECT_EQ(state.Current(0)->animation->name, "wave");
    // At about 1.6, past the start at 1.5, the arm lies down again.
    StepSeconds(0.6);
    EXPECT_EQ(state.Current(0)->animation->name, "rest");
    EXPECT_NEAR(CountPixels(CaptureScreen().Crop({220, 145, 40, 10}), kGreen), 400, 60);
}

TEST(SkeletonAnimationState, QueuesAfterTheLapUnderWayAndNeverInThePast) {
    SkeletonAnimationState state;
    state.SetData(Figure());
    // Asks the state afresh at every call, as the current entry is replaced when the next one
    // begins.
    const auto playing = [&] { return state.Current(0)->animation->name; };

    // A looping wave, three laps and a half in: the rest follows at the end of the fourth.
    state.SetAnimation(0, "wave", true);
    // A lap lasts 1, so the one under way at 2.5 ends at 3. At 2.9 the wave still plays; at 3.1
    // the rest has run for 0.1.
    state.Update(2.5F);
    state.AddAnimation(0, "rest", false, 0);
    state.Update(0.4F);
    EXPECT_EQ(playing(), "wave");
    state.Update(0.2F);
    EXPECT_EQ(playing(), "rest");
    EXPECT_NEAR(state.Current(0)->time, 0.1F, 1e-4);

    // A wave that ended long ago: the rest waits its delay from now.
    state.SetAnimation(0, "wave", false);
    // The wave ended at 1, so a delay counted from there would already be over. Counted from 5,
    // the rest begins at 5.2: not yet at 5.1, and 0.1 in at 5.3.
    state.Update(5);
    state.AddAnimation(0, "rest", false, 0.2F);
    state.Update(0.1F);
    EXPECT_EQ(playing(), "wave");
    state.Update(0.2F);
    EXPECT_EQ(playing(), "rest");
    EXPECT_NEAR(state.Current(0)->time, 0.1F, 1e-4);

    // Behind one that is queued itself, an entry waits for that one's first lap.
    state.SetAnimation(0, "rest", false);
    // The first rest lasts to 0.5, and the looping wave behind it gets one lap, to 1.5. Hence the
    // wave at 0.75 and 1.25, and the last rest 0.25 in at 1.75.
    state.AddAnimation(0, "wave", true, 0);
    state.AddAnimation(0, "rest", false, 0);
    state.Update(0.75F);
    EXPECT_EQ(playing(), "wave");
    state.Update(0.5F);
    EXPECT_EQ(playing(), "wave");
    state.Update(0.5F);
    EXPECT_EQ(playing(), "rest");
    EXPECT_NEAR(state.Current(0)->time, 0.25F, 1e-4);
}

TEST(SkeletonData, ReadsItsFileAndRefusesBrokenOnes) {
    const auto data = SkeletonData::Parse("Hero", R"({
        "parts": [{"name": "body"}, {"name": "head", "parent": "body", "position": [0, 30]}],
        "animations": [{"name": "nod", "parts": {"head": {"rotation": [[0, 0], [0.5, 10], [1, 0]]}}}, {"name": "idle"}]
    })");
    ASSERT_EQ(data->Parts().size(), 2);
    // The file names the parent; the parsed part holds its index.
    EXPECT_EQ(data->Parts()[1].parent, 0);
    ASSERT_EQ(data->Animations().size(), 2);
    EXPECT_EQ(data->Animations()[0].name, "nod");
    // The file states no duration, so the last key gives it. "idle", which moves no part, is
    // accepted as well.
    EXPECT_EQ(data->FindAnimation("nod")->duration, 1);
    // In turn: an unknown parent, an animation of a part that does not exist, a sprite that cannot
    // be found, a number too large to hold, and text cut short.
    for (const char* bad :
         {R"({"parts": [{"name": "a", "parent": "b"}]})",
          R"({"parts": [], "animations": [{"name": "x", "parts": {"ghost": {}}}]})",
          R"({"parts": [{"name": "a", "sprite": "Missing.atlas#a"}]})",
          R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "parts": {"a": {"x": [[0, 1e999]]}}}]})", "{"}) {
        EXPECT_THROW((void)SkeletonData::Parse("Bad", bad), runtime::FormatError) << bad;
    }
}

}  // namespace
}  // namespace engine::board
