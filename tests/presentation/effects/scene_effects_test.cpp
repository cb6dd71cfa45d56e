/*
 * Checks small scene components one at a time: material properties driven for a group of
 * renderers, delayed callbacks, changes of the time scale, baked lightmaps and a follow camera.
 * Most tests build a node, add the component, set its fields and then step frames or call the
 * method directly. Timing is counted in frames of 0.02 seconds. The delayed callbacks go through
 * the static TimeDelay::Instance, so a node carrying that component has to exist first.
 */
#include <gmock/gmock.h>

#include "engine/loop/time.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "presentation/effects/scene/group_mats_control.h"
#include "presentation/effects/scene/scene_helpers.h"
#include "presentation/effects/scene/time_delay.h"
#include "presentation/effects/scene/time_scale.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/near.h"

namespace Game {
namespace {

using engine::Node;
using testing::ElementsAre;

std::shared_ptr<engine::Material> Unlit() { return engine::Material::Of(engine::shaders::kUnlit); }

TEST(GroupMatsControll, DrivesThePropertyOfTheMaterialsWithTheChosenShaders) {
    const auto snow = Unlit();
    const auto other = engine::Material::Of(engine::shaders::kSprite);
    const auto root = Node::Create("Scenery");
    const auto hidden = Node::Create("Hidden", root);
    hidden->SetActive(false);
    for (const auto& node : {root, hidden}) {
        // Both renderers share the same three materials, one of them null. The snow material must
        // still be listed only once and the null must be skipped.
        node->AddComponent<engine::MeshRenderer>()->materials = {snow, other, nullptr};
    }
    const auto control = root->AddComponent<GroupMatsControll>();
    control->shaderLists = {snow->GetShader()};
    control->parame_1 = 0.8F;
    support::StepFrames();

    EXPECT_THAT(control->targetM, ElementsAre(snow));
    EXPECT_EQ(snow->GetFloat("_SnowAmount"), 0.8F);
    EXPECT_FALSE(other->HasProperty("_SnowAmount"));

    // Collecting again starts from an empty list: after the shaders are cleared, nothing collected
    // earlier remains.
    control->OnInit();
    control->shaderLists.clear();
    control->OnInit();
    EXPECT_TRUE(control->targetM.empty());
}

TEST(GroupMatsControll, AppliesEachListOnlyWhileItsNamesAreGiven) {
    const auto material = Unlit();
    const auto root = Node::Create("Scenery");
    root->AddComponent<engine::MeshRenderer>()->materials = {material};
    const auto control = root->AddComponent<GroupMatsControll>();
    control->shaderLists = {material->GetShader()};
    control->OnInit();
    const engine::Color plain{0.1F, 0.2F, 0.3F, 1};
    const engine::Color bright{4, 4, 4, 1};
    control->_color = {ColorInfo("_Tint", plain), ColorInfo("_RimHdrColor", plain)};
    // Only the second entry gets an HDR colour. The checks show that "_RimHdrColor" is set from
    // this field, while "_Tint" takes the plain colour.
    control->_color[1].HDRColor = bright;
    control->_floatValues = {FloatValueInfo("_Wet", 0.25F, {0, 1})};

    // One name is enough to switch the whole colour list on: "_RimHdrColor" is applied although it
    // is not named. The float list stays off until it gets a name of its own.
    control->_colorNames = {"_Tint"};
    control->SetShaderPropertyValues();
    EXPECT_EQ(material->GetColor("_Tint"), plain);
    EXPECT_EQ(material->GetColor("_RimHdrColor"), bright);
    EXPECT_FALSE(material->HasProperty("_Wet"));

    control->OnInit();
    control->_floatNames = {"_Wet"};
    control->SetShaderPropertyValues();
    EXPECT_EQ(material->GetFloat("_Wet"), 0.25F);
}

class TimeDelayTest : public testing::Test {
protected:
    // Adding the component is what makes TimeDelay::Instance available to the static calls in
    // these tests.
    void SetUp() override { Node::Create("Delays")->AddComponent<TimeDelay>(); }
};

TEST_F(TimeDelayTest, CallsBackInTheFirstFrameBeyondTheDelayAndAgainWhileItLoops) {
    std::vector<std::int64_t> once;
    std::vector<std::int64_t> looping;
    TimeDelay::Delay(0.1F, [&](const runtime::Value&) { once.push_back(engine::Time::FrameCount()); });
    const auto loop =
        TimeDelay::Delay(0.05F, [&](const runtime::Value&) { looping.push_back(engine::Time::FrameCount()); }, true);

    // The looping entry of 0.05 first falls due in frame 3, at 0.06 seconds, and again three
    // frames later, which makes four calls in 12 frames. The single entry of 0.1 is called once
    // and is then done.
    support::StepFrames(12);  // 0.02 s each
    EXPECT_EQ(once.size(), 1U);
    EXPECT_EQ(looping.size(), 4U);
    EXPECT_EQ(looping[1] - looping[0], 3);
    TimeDelay::Instance->DetachTimeDelay(loop);
    support::StepFrames(6);
    // Six more frames would have been enough for further calls, so the unchanged count shows that
    // detaching ended the loop.
    EXPECT_EQ(looping.size(), 4U);
}

TEST_F(TimeDelayTest, VisitsEachEntryOncePerFrameWhateverTheOthersDo) {
    std::vector<std::string> calls;
    const auto record = [&](std::string name) {
        return [&calls, name](const runtime::Value&) { calls.push_back(name); };
    };
    // A looping entry that falls due every frame, and one behind it: neither may run twice or lose a frame.
    TimeDelay::Delay(0, record("loop"), true);
    TimeDelay::Delay(0.03F, record("later"));
    support::StepFrames(2);
    // In frame 1 only "loop" is due. In frame 2, at 0.04 seconds, "later" comes first, which shows
    // that a looping entry goes behind the others after its call, yet it still runs in that frame.
    EXPECT_THAT(calls, ElementsAre("loop", "later", "loop"));
}

TEST_F(TimeDelayTest, AnEntryThatDetachesItselfInItsCallbackStaysDetached) {
    int calls = 0;
    // Declared ahead of the call because the callback captures it by reference. The callback first
    // runs in a later frame, when the handle has been assigned.
    TimeDelay::Data self;
    self = TimeDelay::Delay(
        0,
        [&](const runtime::Value&) {
            ++calls;
            TimeDelay::Instance->DetachTimeDelay(self);
        },
        true);
    support::StepFrames(3);
    // Detaching has to win over looping: if the entry were put back after its callback, there
    // would be three calls and the list would not be empty.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(TimeDelay::Instance->timeDelayDatas().empty());
}

TEST_F(TimeDelayTest, NothingIsScheduledWithoutAnInstanceOrACallback) {
    EXPECT_EQ(TimeDelay::Delay(1, nullptr), nullptr);
    // With the component destroyed, a valid callback is turned down as well, and the caller gets
    // null instead of a handle.
    TimeDelay::Instance->Destroy();
    EXPECT_EQ(TimeDelay::Delay(1, [](const runtime::Value&) {}), nullptr);
}

TEST(TimeScale, EasesBackToExactlyOneAndThenStops) {
    const support::CapturedLog log;
    const auto scale = Node::Create("Time")->AddComponent<TimeScale>();
    scale->SetScale(0.2F, 0.1F, true, false, false, 0);
    // The low value applies at once, before a frame has passed. The way back to 1 then goes in
    // steps, 0.08 in the first frame.
    EXPECT_EQ(engine::Time::Scale(), 0.2F);
    support::StepFrames();
    EXPECT_NEAR(engine::Time::Scale(), 0.28F, 1e-6F);
    EXPECT_THAT(log.All().back(), testing::HasSubstr("当前匀速缩放:0.28"));

    // The comparison is exact on purpose: an easing that merely came close to 1 would use up all
    // the steps and fail.
    EXPECT_TRUE(support::StepUntil([] { return engine::Time::Scale() == 1; }, 1000));
    const auto lines = log.All().size();
    support::StepFrames(5);
    // Easing writes to the log as it goes, so a log that stops growing shows that the component
    // has stopped changing the scale.
    EXPECT_EQ(log.All().size(), lines);
}

TEST(TimeScale, ADelayedChangeWaitsForTheScaledDelay) {
    Node::Create("Delays")->AddComponent<TimeDelay>();
    const auto scale = Node::Create("Time")->AddComponent<TimeScale>();
    scale->SetScale(0.5F, 0, false, false, false, 0.1F);
    // Four frames make 0.08 seconds, short of the delay of 0.1; two more make 0.12, and the change
    // has been applied.
    support::StepFrames(4);
    EXPECT_EQ(engine::Time::Scale(), 1);
    support::StepFrames(2);
    EXPECT_EQ(engine::Time::Scale(), 0.5F);
}

TEST(TimeScale, ClicksStopAndResumeTimeStartingWithAStop) {
    const auto scale = Node::Create("Time")->AddComponent<TimeScale>();
    scale->OnClick();
    EXPECT_EQ(engine::Time::Scale(), 0);
    scale->OnClick();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(BakedLightmapData, EachObjectAppendsItsLightmapsAfterThoseThatAreThere) {
    // One lightmap is there beforehand, so an object that took its own indices for global ones
    // would be caught.
    engine::Lightmaps() = {std::make_shared<engine::Texture2D>(1, 1)};
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    for (const int count : {2, 1}) {
        const auto node = Node::Create("Baked");
        // The node stays inactive while the fields are filled in; activating it is what makes the
        // component append its lightmaps.
        node->SetActive(false);
        const auto renderer = node->AddComponent<engine::MeshRenderer>();
        const auto baked = node->AddComponent<BakedLightmapData>();
        for (int index = 0; index < count; ++index) {
            baked->m_Lightmaps.push_back(std::make_shared<engine::Texture2D>(1, 1));
        }
        baked->m_RendererInfo = {{renderer, count - 1, {0.5F, 0.5F, 0, 0.5F}}};
        node->SetActive(true);
        renderers.push_back(renderer);
    }
    EXPECT_EQ(engine::Lightmaps().size(), 4U);
    // The first object's own index is 1, moved up by the one lightmap already there: 2. The second
    // has index 0 behind three lightmaps: 3.
    EXPECT_EQ(renderers[0]->lightmapIndex, 2);
    EXPECT_EQ(renderers[1]->lightmapIndex, 3);
    EXPECT_EQ(renderers[1]->lightmapTiling, engine::Vector4(0.5F, 0.5F, 0, 0.5F));
}

TEST(CameraViewAngle, StaysBehindThePlayerAtItsAngleAndLooksAtHim) {
    const auto player = Node::Create("Player");
    player->SetPosition({1, 0, 2});
    const auto view = Node::Create("Camera")->AddComponent<CameraViewAngle>();
    view->player = player;
    view->yAngle = 90;
    view->forwardDis = 4;
    view->LockCameraMethod();
    // At an angle of 90 the view direction is +x, so 4 units behind the player at x = 1 is x = -3.
    // The tolerance allows for rounding in the rotation.
    EXPECT_THAT(view->GetNode().Position(), support::Near(engine::Vector3(-3, 0, 2), 1e-4F));
    EXPECT_THAT(view->GetNode().Forward(), support::Near(engine::Vector3(1, 0, 0), 1e-4F));
}

}  // namespace
}  // namespace Game
