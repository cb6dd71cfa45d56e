/*
 * Checks how CameraStackMono orders overlay cameras on a base camera, finds them by name and
 * switches them. The fixture makes the base camera and attaches the stack to its node; tests add
 * cameras and read the order back through Overlays. The overlay list and the name registry are
 * separate: a camera can be in the list without a name, or be registered under several.
 */
#include <gmock/gmock.h>

#include "presentation/camera/camera_stack.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::Camera;
using engine::Node;
using testing::ElementsAre;

engine::Ref<Camera> MakeCamera(std::string name) { return Node::Create(std::move(name))->AddComponent<Camera>(); }

class CameraStacks : public testing::Test {
protected:
    std::vector<std::string> Overlays() const {
        std::vector<std::string> names;
        for (const auto& camera : base->overlays) names.push_back(camera ? camera->Name() : "gone");
        return names;
    }

    engine::Ref<Camera> base = MakeCamera("Main Camera");
    // Declared after base because its initializer uses base; members are initialized in the order
    // of declaration.
    engine::Ref<CameraStackMono> stack = base->GetNode().AddComponent<CameraStackMono>();
};

// AddCamera2Stack inserts at the front, AddCamera2StackLast at the end, and AddCamera2StackLayer
// just before the camera named "GuiCamera". The list grows from GuiCamera to E, GuiCamera, then T,
// E, GuiCamera, then L at the end and the blank name at the front.
TEST_F(CameraStacks, PutOverlaysFirstLastOrJustBeforeTheInterface) {
    EXPECT_EQ(CameraStackMono::Instance(), stack.Get());
    EXPECT_EQ(stack->UICamera(), nullptr);
    const auto interface = MakeCamera("GuiCamera");
    stack->AddCamera2StackLast(*interface);
    EXPECT_EQ(stack->UICamera(), interface.Get());

    stack->AddCamera2StackLayer(*MakeCamera("E"), "");
    stack->AddCamera2Stack(*MakeCamera("T"));
    stack->AddCamera2StackLast(*MakeCamera("L"));
    stack->AddCamera2Stack(*MakeCamera("  "));
    EXPECT_THAT(Overlays(), ElementsAre("  ", "T", "E", "GuiCamera", "L"));
    EXPECT_EQ(stack->GetCamera("  "), nullptr) << "A blank name is not registered.";

    const auto effects = MakeCamera("Effects");
    // The layer name replaces the camera's own name in the registry, so "Effects" finds nothing.
    stack->AddCamera2StackLayer(*effects, "Fx");
    EXPECT_EQ(stack->GetCamera("Fx"), effects.Get());
    EXPECT_EQ(stack->GetCamera("Effects"), nullptr);
}

TEST_F(CameraStacks, LogAndReplaceACameraOfARegisteredName) {
    const auto first = MakeCamera("Front");
    const auto second = MakeCamera("Front");
    stack->AddCamera2Stack(*first);
    support::CapturedLog log;
    stack->AddCamera2Stack(*second);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Camera name Front already existed")));
    EXPECT_EQ(stack->GetCamera("Front"), second.Get());
    // Replacement concerns the name only; both cameras stay in the overlay list.
    EXPECT_EQ(base->overlays.size(), 2U);

    // The replaced camera goes without taking the live one's entry; the live one goes with all of its entries.
    stack->RemoveCamera4Stack(*first);
    EXPECT_EQ(stack->GetCamera("Front"), second.Get());
    stack->AddCamera2StackLayer(*second, "Spare");
    stack->RemoveCamera4Stack(*second);
    EXPECT_EQ(stack->GetCamera("Front"), nullptr);
    EXPECT_EQ(stack->GetCamera("Spare"), nullptr);
    EXPECT_TRUE(base->overlays.empty());
}

// An unknown name switches nothing off, so a typing error cannot black out the screen. A known
// name turns off the other registered overlays but leaves the base camera on.
TEST_F(CameraStacks, SwitchOnlyRegisteredCameras) {
    const auto a = MakeCamera("a");
    const auto b = MakeCamera("b");
    const auto unlisted = MakeCamera("c");
    stack->AddCamera2Stack(*a);
    stack->AddCamera2Stack(*b);
    stack->DisableAllCameraExceptSpecified("nobody");
    EXPECT_TRUE(a->Enabled() && b->Enabled());
    stack->DisableAllCameraExceptSpecified("b");
    EXPECT_FALSE(a->Enabled());
    EXPECT_TRUE(b->Enabled() && base->Enabled());
    stack->EnableCamera("a");
    EXPECT_TRUE(a->Enabled());
    b->SetEnabled(false);
    unlisted->SetEnabled(false);
    // Only registered cameras are switched on; the unlisted one stays off.
    stack->EnableAllCamera();
    EXPECT_TRUE(b->Enabled());
    EXPECT_FALSE(unlisted->Enabled());
}

// The first access to the base camera stores its culling mask as the default. The mask changes
// before the second access, yet the stored value stays 0b101.
TEST_F(CameraStacks, NoteTheBaseCameraMaskOnce) {
    base->cullingMask = 0b101;
    EXPECT_EQ(stack->CameraStack(), base.Get());
    base->cullingMask = 0b1;
    EXPECT_EQ(stack->MainCamera(), base.Get());
    EXPECT_EQ(stack->DefaultMainCamMask(), 0b101);
    stack->SetRenderShadows(false);
    EXPECT_FALSE(base->rendersShadows);
}

// The helper component adds its camera only once a frame has run, not when it is attached.
// Destroying the node takes the camera out of both the list and the registry at once, so no dead
// entry remains.
TEST_F(CameraStacks, TakeInAnOverlayForAsLongAsItLives) {
    const auto overlay = MakeCamera("Overlay");
    overlay->GetNode().AddComponent<AutoAddCameraStack>();
    EXPECT_TRUE(base->overlays.empty());
    support::StepFrames();
    EXPECT_THAT(Overlays(), ElementsAre("Overlay"));
    engine::DestroyNow(&overlay->GetNode());
    EXPECT_TRUE(base->overlays.empty());
    EXPECT_EQ(stack->GetCamera("Overlay"), nullptr);
}

}  // namespace
}  // namespace Game
