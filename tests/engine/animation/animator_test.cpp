/*
 * Checks how clips pose nodes, drive component fields and call events, and how Animation and
 * Animator play them over time. Slide builds the usual clip, whose straight run of x from 0 to 10
 * turns a position into a reading of the clip's time, and whose event at half its length shows up
 * in a Listener on the played node. Clips are first sampled directly and then run by stepping
 * simulated frames. Expected numbers follow from the seconds stepped so far, so steps cannot be
 * reordered or resized alone.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "runtime/errors.h"
#include "support/frames.h"

namespace engine {
namespace {

using support::StepFrames;
using support::StepSeconds;

/// Writes down the messages that its node receives.
class Listener : public Component {
public:
    // In order of arrival, as "function:text", or only the function's name when the text is empty.
    std::vector<std::string> heard;

protected:
    bool OnMessage(std::string_view operation, const std::string& text) override {
        heard.push_back(std::string(operation) + (text.empty() ? "" : ":" + text));
        return true;
    }
};

// Keys of two numbers run straight, so x is 10 times the share of the length that has passed. The
// rotation's keys add two tangents of zero. The doubled braces are fmt's way to write a single
// one.
std::shared_ptr<AnimationClip> Slide(std::string name, float length, ClipWrap wrap = ClipWrap::Once,
                                     std::string_view path = "Arm") {
    return AnimationClip::Parse(std::move(name), fmt::format(R"({{
        "wrap": "{}",
        "tracks": [{{"path": "{}", "position.x": [[0, 0], [{}, 10]], "rotation.z": [[0, 0, 0, 0], [{}, 90, 0, 0]]}}],
        "events": [{{"time": {}, "function": "Halfway", "text": "{}"}}]
    }})",
                                                             wrap == ClipWrap::Loop ? "Loop" : "Once", path, length,
                                                             length, length / 2, "half"));
}

TEST(AnimationClip, ReadsCurvesAndPosesTheNodesAtTheirPaths) {
    const auto clip = AnimationClip::Parse("Wave", R"({
        "length": 2,
        "tracks": [
            {"path": "Arm/Hand", "scale.y": [[0, 1], [1, 3]], "active": [[0, 1], [1.5, 0]]},
            {"path": "Missing", "position.x": [[0, 1]]}
        ]
    })");
    // The length given in the file wins over the last key, at 1.5.
    EXPECT_EQ(clip->Length(), 2);
    Node& root = *Node::Create("Body");
    Node& hand = *Node::Create("Hand", Node::Create("Arm", root));
    // Halfway between the keys 1 and 3 the scale is 2. The track for "Missing" finds no node and
    // is passed over.
    clip->Sample(root, 0.5F);
    EXPECT_EQ(hand.LocalScale(), Vector3(1, 2, 1));
    // Past its last key at 1 the scale holds 3, while the active track has reached its 0 at 1.5.
    clip->Sample(root, 1.6F);
    EXPECT_EQ(hand.LocalScale(), Vector3(1, 3, 1));
    EXPECT_FALSE(hand.ActiveSelf());

    // In turn: text cut short, an unknown property, a key without a value, an unknown wrap, a
    // negative length, and numbers too large to hold, as a value and as a time.
    for (const char* bad :
         {"[", R"({"tracks": [{"colour.r": [[0, 1]]}]})", R"({"tracks": [{"scale.x": [[0]]}]})",
          R"({"wrap": "Sometimes"})", R"({"length": -1})", R"({"tracks": [{"position.x": [[0, 1e999]]}]})",
          R"({"length": 1, "tracks": [{"position.x": [[1e999, 0]]}]})"}) {
        EXPECT_THROW((void)AnimationClip::Parse("Bad", bad), runtime::FormatError) << bad;
    }
}

TEST(AnimationClip, CallsTheEventsOfAtMostSomeLapsOfALoopHoweverShort) {
    // A file may make a loop so short that the laps of a step pass what an int counts.
    struct Row {
        float length, from, to;
        std::size_t calls;
    };
    // With a length of 1 the event falls at 0.5, 1.5 and 2.5, so a step to 2.6 makes 3 calls. The
    // second row spans about 5e29 laps and is cut to 65 calls. The third begins some 5e9 laps in,
    // beyond an int, and makes none.
    for (const auto& [length, from, to, calls] :
         {Row{1, 0, 2.6F, 3}, Row{1e-30F, 0, 0.5F, 65}, Row{1e-9F, 5, 5.1F, 0}}) {
        SCOPED_TRACE(length);
        Node& body = *Node::Create("Body");
        const auto& listener = *body.AddComponent<Listener>();
        Slide("Flicker", length, ClipWrap::Loop)->FireEvents(body, from, to);
        EXPECT_EQ(listener.heard.size(), calls);
    }
}

TEST(AnimationClip, DrivesTheNumbersOfComponents) {
    const auto clip = AnimationClip::Parse("Fade", R"({"tracks": [{"path": "Radio", "fields": [
        {"component": "engine.AudioSource", "field": "volume", "keys": [[0, 1], [2, 0]]}
    ]}]})");
    // With no length in the file, the last key gives it.
    EXPECT_EQ(clip->Length(), 2);
    Node& room = *Node::Create("Room");
    Node& radio = *Node::Create("Radio", room);
    // Stands before the source on the node, so the clip has to find its component by type and not
    // take the first.
    radio.AddComponent<Listener>();
    auto& source = *radio.AddComponent<AudioSource>();
    clip->Sample(room, 0.5F);
    EXPECT_FLOAT_EQ(source.volume, 0.75F);
    // The third argument is a weight. The curve gives 0.25 at 1.5, and half of that with half of
    // the 0.75 left by the call above makes 0.5.
    clip->Sample(room, 1.5F, 0.5F);
    EXPECT_FLOAT_EQ(source.volume, 0.5F);

    // In turn: an unknown type, a type that is no component, a field that the component lacks, and
    // a track without keys.
    for (const char* bad : {R"({"component": "engine.Radio", "field": "volume", "keys": [[0, 1]]})",
                            R"({"component": "engine.AudioClip", "field": "volume", "keys": [[0, 1]]})",
                            R"({"component": "engine.AudioSource", "field": "loudness", "keys": [[0, 1]]})",
                            R"({"component": "engine.AudioSource", "field": "volume"})"}) {
        EXPECT_THROW((void)AnimationClip::Parse("Bad", fmt::format(R"({{"tracks": [{{"fields": [{}]}}]}})", bad)),
                     runtime::FormatError)
            << bad;
    }
}

TEST(AnimationCurve, FollowsItsTangentsBetweenKeysAndHoldsOutside) {
    // A key is time, value and two tangents. With flat tangents a quarter of the way gives 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625. Infinite tangents make a step: the value stays 1 until the
    // key at 3.
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, INFINITY, INFINITY}, {3, 5, 0, 0}});
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), 0.5F);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25F), 0.15625F);
    EXPECT_EQ(curve.Evaluate(2.5F), 1);
    EXPECT_EQ(curve.Evaluate(9), 5);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 4, 10).Evaluate(1), 4);
}

TEST(Animation, PlaysNamedClipsAtTheirSpeedAndStopsAtTheEnd) {
    Node& body = *Node::Create("Body");
    Node& arm = *Node::Create("Arm", body);
    auto& animation = *body.AddComponent<Animation>();
    const auto& listener = *body.AddComponent<Listener>();
    animation.AddClip(Slide("Raise", 1), "Raise");
    animation.AddClip(Slide("Spin", 1, ClipWrap::Loop), "Spin");
    EXPECT_EQ(animation.ClipCount(), 2);
    EXPECT_FALSE(animation.Play("Missing"));

    EXPECT_TRUE(animation.Play("Raise"));
    // Set after Play, as speed belongs to the state. At double speed 0.2 s reaches 0.4 of the
    // clip, short of the event at 0.5; another 0.1 s reaches 0.6 and passes it.
    animation.State("Raise")->speed = 2;
    StepSeconds(0.2);
    EXPECT_NEAR(arm.LocalPosition().x, 4, 0.01);
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    StepSeconds(0.1);
    EXPECT_THAT(listener.heard, testing::ElementsAre("Halfway:half"));
    // The clip's time would now be 1.2, so it has ended: x rests at exactly 10 and play stops by
    // itself.
    StepSeconds(0.3);
    EXPECT_EQ(arm.LocalPosition().x, 10);
    EXPECT_FALSE(animation.IsPlaying());

    animation.Play("Spin");
    // 2.6 laps leave x at 6 and pass the event three times, which with the one from "Raise" makes
    // 4.
    StepSeconds(2.6);
    EXPECT_TRUE(animation.IsPlaying("Spin"));
    EXPECT_NEAR(arm.LocalPosition().x, 6, 0.01);
    EXPECT_EQ(listener.heard.size(), 4);
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());

    // The clip to play first is played under whatever name it was added, or joins the clips.
    animation.clip = Slide("Jump", 1);
    animation.AddClip(animation.clip, "Hop");
    EXPECT_TRUE(animation.Play());
    EXPECT_TRUE(animation.IsPlaying("Hop"));
    // Was never added, so Play adds it under its own name. The clips are then Raise, Spin, Hop and
    // Wave.
    animation.clip = Slide("Wave", 1);
    EXPECT_TRUE(animation.Play());
    EXPECT_TRUE(animation.IsPlaying("Wave"));
    EXPECT_EQ(animation.ClipCount(), 4);
}

// Two layers that play side by side, each starting in its first state. Kick hands over to Idle
// when it ends; Fall names no next state. Blink moves a node "Eyes", which the tests do not
// create, so only its events are seen.
std::shared_ptr<AnimatorController> Controller() {
    using State = AnimatorController::State;
    AnimatorController::Layer base{"Base", 1, 0, {}};
    base.states.push_back(State{.name = "Idle", .clip = Slide("idle", 1, ClipWrap::Loop)});
    base.states.push_back(State{.name = "Kick", .clip = Slide("kick", 0.5F), .next = "Idle"});
    base.states.push_back(State{.name = "Fall", .clip = Slide("fall", 0.5F)});
    AnimatorController::Layer face{"Face", 1, 0, {}};
    face.states.push_back(State{.name = "Blink", .clip = Slide("blink", 0.2F, ClipWrap::Loop, "Eyes")});
    return std::make_shared<AnimatorController>("Player", std::vector{base, face});
}

TEST(Animator, FindsStatesByHashInTheirLayers) {
    auto& animator = *Node::Create("Player")->AddComponent<Animator>();
    animator.SetController(Controller());
    EXPECT_EQ(animator.LayerCount(), 2);
    EXPECT_TRUE(animator.HasState(0, StringToHash("Kick")));
    EXPECT_FALSE(animator.HasState(1, StringToHash("Kick")));
    // The well-known check value of CRC-32, cast because the hash is a signed number.
    EXPECT_EQ(StringToHash("123456789"), static_cast<std::int32_t>(0xCBF43926U));
    EXPECT_EQ(animator.CurrentStateInfo(0).shortNameHash, StringToHash("Idle"));
    // The full path puts the layer's name and a dot before the state's name.
    EXPECT_EQ(animator.CurrentStateInfo(1).fullPathHash, StringToHash("Face.Blink"));
    EXPECT_EQ(animator.Controller()->AnimationClips().size(), 4);

    // Layer -1 leaves it to the animator to find the layer that has the state. The last argument
    // is a share of the clip's length, not seconds.
    animator.Play("Fall", -1, 0.5F);
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Fall"));
    EXPECT_NEAR(animator.CurrentStateInfo(0).normalizedTime, 0.5F, 1e-6);
    EXPECT_EQ(animator.CurrentClips(0).front()->Name(), "fall");
    // An unknown state changes nothing.
    animator.Play("Nothing");
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Fall"));
}

TEST(Animator, CallsClipEventsAndHandsOverAtTheEnd) {
    Node& player = *Node::Create("Player");
    Node& arm = *Node::Create("Arm", player);
    auto& animator = *player.AddComponent<Animator>();
    auto& listener = *player.AddComponent<Listener>();
    animator.SetController(Controller());
    // The events go onto the clip objects that the controller itself plays. They sit at the very
    // end of each clip, where a lap or a handover could skip them or call them twice.
    for (const auto& clip : animator.Controller()->AnimationClips()) {
        clip->AddEvent({clip->Length(), "OverCall", clip->Name()});
    }

    animator.Play("Kick");
    StepSeconds(0.3);
    // 0.3 s of a clip of 0.5 s is 0.6 of the way.
    EXPECT_NEAR(arm.LocalPosition().x, 6, 0.01);
    // 0.65 s in all: Kick ended at 0.5 and handed over to Idle, while Blink ended laps at 0.2, 0.4
    // and 0.6. Hence one OverCall for kick and three for blink.
    StepSeconds(0.35);
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Idle"));
    const auto heard = listener.heard;
    EXPECT_THAT(std::vector(heard.begin(), heard.end()),
                testing::IsSupersetOf({"Halfway:half", "OverCall:kick", "OverCall:blink"}));
    EXPECT_EQ(std::ranges::count(heard, "OverCall:kick"), 1);
    EXPECT_EQ(std::ranges::count(heard, "OverCall:blink"), 3);
}

}  // namespace
}  // namespace engine
