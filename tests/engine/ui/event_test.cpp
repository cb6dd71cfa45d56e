/*
 * Feeds pointer, touch, key, wheel and text input through the event system and checks what the
 * widgets report. Input is posted to a queue and takes effect when a frame is stepped; the Click,
 * Drag and TapKey helpers save the tests from spelling that out. Callbacks append to a string or
 * list, so that the order and number of calls are checked as well as the final state. Callbacks
 * that must not run add a failure instead.
 */
#include "board.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"

namespace engine::board {
namespace {
using namespace support;
using testing::ElementsAre;
using UiEvents = Board;

TEST(Input, ShowsEachChangeForOneFrame) {
    input::Post(KeyChanged{Key::A, true});
    input::Post(Touch{7, TouchPhase::Began, {1, 1}});
    input::Post(Touch{7, TouchPhase::Moved, {3, 1}});
    // Posted input stays invisible until the next frame begins.
    EXPECT_FALSE(input::IsHeld(Key::A));
    StepFrames();
    EXPECT_TRUE(input::WasPressed(Key::A));
    // Two events of one touch fell into the same frame, and the beginning is the one that is
    // shown, so a short touch cannot be missed.
    EXPECT_EQ(input::Touches()[0].phase, TouchPhase::Began);

    // A repeated key-down for a held key is no new press, yet the key still counts as held and
    // drives the axis.
    input::Post(KeyChanged{Key::A, true});
    input::Post(Touch{7, TouchPhase::Ended, {4, 5}});
    StepFrames();
    EXPECT_FALSE(input::WasPressed(Key::A));
    EXPECT_EQ(input::Axis("Horizontal"), -1);
    // The delta counts from (3, 1), the last position posted, even though the phase of that move
    // was never shown.
    EXPECT_EQ(input::Touches()[0].delta, Vector2(1, 4));
    StepFrames();
    EXPECT_TRUE(input::Touches().empty());
}

TEST_F(UiEvents, AClickReachesTheForemostButtonAndOnlyIfItEndsThere) {
    std::string clicks;
    Button& back = Widget<Button>({0, 0, 200, 200});
    Button& front = Widget<Button>({100, 100, 200, 100});
    back.onClick += [&] { clicks += 'b'; };
    front.onClick += [&] { clicks += 'f'; };
    // The label covers the front button, so its clicks arrive only if they are passed up from the
    // child to the button.
    Label(front.GetNode(), {0, 0, 200, 100}, "child");

    // The first point lies in both buttons and goes to the front one, the second only in the back
    // one, the third in neither.
    for (const Vector2& point : {Vector2(150, 150), {50, 50}, {350, 250}}) Click(point);
    // Pressed on one button and released over the other, this clicks neither.
    Drag({150, 150}, {50, 50});
    // The touch begins and ends within one frame and still counts as a click, the last "f".
    input::Post(Touch{3, TouchPhase::Began, {250, 150}});
    input::Post(Touch{3, TouchPhase::Ended, {250, 150}});
    StepFrames();
    EXPECT_EQ(clicks, "fbf");

    // The touch left the front button selected, so Left moves the selection to the back one and
    // Enter clicks it.
    TapKey(Key::Left);
    TapKey(Key::Enter);
    EXPECT_EQ(clicks, "fbfb");

    root.AddComponent<CanvasGroup>()->interactable = false;
    Click({150, 150});
    EXPECT_EQ(clicks, "fbfb");
    EXPECT_EQ(front.targetGraphic->tint, front.disabledTint);
}

// Writes one word for each pointer event it receives, so that a whole gesture can be compared as a
// single string.
struct Recorder : Component,
                  PointerEnterHandler,
                  PointerExitHandler,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  InitializePotentialDragHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler,
                  DropHandler {
    void OnPointerEnter(PointerEvent&) override { log += "enter "; }
    void OnPointerExit(PointerEvent&) override { log += "exit "; }
    void OnPointerDown(PointerEvent&) override { log += "down "; }
    void OnPointerUp(PointerEvent&) override { log += "up "; }
    void OnPointerClick(PointerEvent&) override { log += "click "; }
    void OnInitializePotentialDrag(PointerEvent&) override { log += "ready "; }
    void OnBeginDrag(PointerEvent&) override { log += "begin "; }
    void OnDrag(PointerEvent&) override { log += "drag "; }
    void OnEndDrag(PointerEvent&) override { log += "end "; }
    void OnDrop(PointerEvent&) override { log += "drop "; }

    std::string log;
};

TEST_F(UiEvents, ADragRunsFromItsSourceToItsTargetAndEndsWithTheSystem) {
    Recorder& source = Widget<Recorder>({0, 0, 100, 100});
    Recorder& target = Widget<Recorder>({200, 0, 100, 100});
    // Three pixels are too few to begin a drag, so the release still counts as a click.
    Drag({50, 50}, {53, 50}, 1);
    EXPECT_EQ(std::exchange(source.log, ""), "enter down ready up click ");
    Drag({50, 50}, {250, 50}, 2);
    // Two steps of 100 pixels give two "drag" entries. The begun drag suppresses the click, and
    // the source hears "up" and "end" although the pointer is released over the target.
    EXPECT_EQ(source.log, "down ready exit begin drag drag up end ");
    EXPECT_EQ(std::exchange(target.log, ""), "enter drop ");

    SetMouseButton(true);
    // Disabling the system in mid-press sends the pending "exit" and "up" but no click, and the
    // click that follows reaches nobody.
    events->SetEnabled(false);
    StepFrames();
    Click({250, 50});
    EXPECT_EQ(target.log, "down ready exit up ");
}

TEST_F(UiEvents, AHandlerMayDestroyEverythingOrThrow) {
    const CapturedLog log;
    Widget<Button>({0, 0, 100, 100}).onClick += [] { throw runtime::Error("oops"); };
    // The handler destroys the canvas, the event system and its own button while the click is
    // still being delivered. The third click finds nothing left to hit.
    Widget<Button>({200, 0, 100, 100}).onClick += [&] { DestroyNow(root); };
    Click({50, 50});
    Click({250, 50});
    Click({250, 50});
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(UiEvents, TogglesInAGroupReportOnlyRealChanges) {
    const auto group = root.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (const int i : {0, 1}) {
        toggles.push_back(&Widget<Toggle>({static_cast<float>(i) * 100, 0, 100, 100}));
        toggles.back()->group = group;
        toggles.back()->onValueChanged += [&, i](bool on) {
            changes.push_back(std::to_string(i) + (on ? " on" : " off"));
            // Setting the value it already has must not report again, or this callback would call
            // itself without end.
            toggles[static_cast<std::size_t>(i)]->SetOn(on);
        };
    }
    // The second click cannot switch off the group's only active toggle, so it reports nothing.
    // The third reports "0 off" before "1 on".
    for (const float x : {50.0F, 50.0F, 150.0F}) Click({x, 50});
    group->allowsSwitchOff = true;
    Click({150, 50});
    EXPECT_THAT(changes, ElementsAre("0 on", "0 off", "1 on", "1 off"));
}

// The level starts at -1, outside the slider's range, so it shows whether the bound method has
// been called at all.
struct Volume : Component {
    void Set(float value) { level = value; }

    float level = -1;
};

TEST_F(UiEvents, ASliderFromAFileFollowsThePointerAndCallsItsBoundMethod) {
    // The file names the component type and the method as text, so both must be registered before
    // the scene is loaded.
    runtime::OpenModule("Test").Add<Volume>("Volume").Base<Component>().Method("Set", &Volume::Set);
    LoadScene({"ui.json", R"({"nodes": [{"name": "Mixer", "components": [{"type": "engine.Canvas"}, {"type": "Volume"}],
        "children": [{"name": "Slider", "children": [{"name": "Fill", "components": [
                {"type": "engine.Image", "color": [1, 0, 0]}, {"type": "engine.UiRect", "sizeDelta": [0, 0]}]}],
            "components": [
                {"type": "engine.UiRect", "sizeDelta": [200, 10]}, {"type": "engine.Image"},
                {"type": "engine.Slider", "value": 5, "maxValue": 10, "wholeNumbers": true, "fill": {"$node": "./Fill"},
                 "calls": [{"target": {"$node": "Mixer", "$component": "Volume"}, "method": "Set"}]}]}]}]})"},
              SceneMode::Additive);
    const auto volume = FindNode("Mixer")->GetComponent<Volume>();
    // The slider is centred on the 400 by 300 screen, from x = 100 to 300, and 5 of 10 fills half
    // of its 200 pixels. Loading the value does not call the method.
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 100 * 10);
    EXPECT_EQ(volume->level, -1);

    // The pointer is at 43 of 200 pixels, or 2.15 of 10, which whole numbers round to 2.
    Click({143, 150});
    EXPECT_EQ(volume->level, 2);
    TapKey(Key::Right);
    EXPECT_EQ(volume->level, 3);
    // The drag holds on to the slider even when the pointer leaves it, and the value stops at the
    // maximum.
    Drag({143, 150}, {390, 20});
    EXPECT_EQ(volume->level, 10);
    EXPECT_EQ(CountPixels(CaptureScreen(), kRed), 200 * 10);
}

TEST_F(UiEvents, AScrollViewTakesTheDragFromAButtonGlidesAndComesToRestInside) {
    ScrollView& view = Widget<ScrollView>({0, 0, 200, 100});
    view.vertical = false;
    Node& content = Panel(view.GetNode(), {0, 0, 600, 100}).GetNode();
    view.content = content.GetComponent<UiRect>();
    content.AddComponent<Button>()->onClick += [] { ADD_FAILURE(); };

    // The content can travel 600 - 200 = 400 pixels, and 110 of them are 0.275, within the
    // tolerance. The drag starts on the button, but the view takes it over, so no click may
    // follow.
    Drag({190, 50}, {80, 90}, 11);
    const float released = view.NormalizedPosition().x;
    EXPECT_NEAR(released, 0.25F, 0.03F);
    StepSeconds(0.2);
    EXPECT_GT(view.NormalizedPosition().x, released + 0.05F);
    // The pointer also moved 40 pixels up, which a view without vertical scrolling ignores; 50 is
    // the middle of the content.
    EXPECT_EQ(view.content->AnchoredPosition().y, 50);

    view.SetHorizontalPosition(1);
    Drag({190, 50}, {10, 50});
    // Content can be pulled past its end while held and returns to exactly 1 after release. Once
    // at rest, it must stop reporting changes.
    EXPECT_GT(view.NormalizedPosition().x, 1.05F);
    StepSeconds(2);
    EXPECT_NEAR(view.NormalizedPosition().x, 1, 1e-4);
    view.onValueChanged += [](Vector2) { ADD_FAILURE(); };
    StepFrames(5);

    // The failing callback has to go before the wheel moves the view by a tenth, from 1 to 0.9.
    view.onValueChanged = {};
    input::Post(WheelTurned{{0, 1}});
    StepFrames();
    EXPECT_NEAR(view.NormalizedPosition().x, 0.9F, 1e-4);
}

TEST_F(UiEvents, ATextFieldEditsWholeCharactersAndKeepsTheCaretInView) {
    TextField& field = Widget<TextField>({0, 0, 100, 30});
    field.label = Label(field.GetNode(), {0, 0, 100, 30}, "");
    field.characterLimit = 8;
    std::vector<std::string> edits;
    field.onValueChanged += [&](const std::string& text) { edits.push_back(text); };
    const auto type = [](const char* text) {
        input::Post(TextTyped{text});
        StepFrames();
    };

    // Text typed before the field has focus is dropped, as is the text after Enter below.
    type("lost");
    Click({5, 15});
    // The line break is left out, so the first edit is three characters long. Left and Backspace
    // then remove the middle one as a whole, although it takes several bytes.
    type("一二\n三");
    TapKey(Key::Left);
    TapKey(Key::Backspace);
    TapKey(Key::End);
    // Two characters are present and the limit is 8, so only six of these seven fit.
    type("四五六七八九十");
    // At 20 pixels each, five characters fill the width of 100; with the caret at the end, the
    // last five are shown.
    EXPECT_EQ(field.label->GetText(), "五六七八九");
    // The nearest gap between characters is at 20 pixels, after the first one shown, so Delete
    // removes the second one shown. Once editing ends, the label shows the text from its start
    // again.
    Click({22, 15});
    TapKey(Key::Delete);
    TapKey(Key::Enter);
    type("lost");
    EXPECT_THAT(edits, ElementsAre("一二三", "一三", "一三四五六七八九", "一三四五七八九"));
    EXPECT_EQ(field.label->GetText(), "一三四五七");
}

TEST_F(UiEvents, ADropDownOpensOverOtherWidgetsAndClosesOnAnyClick) {
    DropDown& choice = Widget<DropDown>({0, 250, 100, 30});
    choice.caption = Label(choice.GetNode(), {0, 0, 100, 30}, "");
    choice.SetOptions({"Home", "Away", "Third"});
    // This button fills the area below the box and comes later in the tree, so the open list must
    // lie above it to receive clicks.
    Widget<Button>({0, 0, 400, 250}).onClick += [] { ADD_FAILURE(); };
    std::vector<int> changes;
    choice.onValueChanged += [&](int index) { changes.push_back(index); };
    // The callback is already attached, yet this call adds no entry to the changes.
    choice.SetValue(-1);

    Click(choice.GetNode());
    // A click outside only closes the list and must not pass through to the button behind it.
    Click({300, 100});
    EXPECT_FALSE(choice.IsOpen());
    Click(choice.GetNode());
    // The box ends at y = 250 and the options hang below it, so 45 pixels down is the second row,
    // "Away", with index 1.
    Click({50, 205});
    EXPECT_THAT(changes, ElementsAre(1));
    EXPECT_EQ(choice.caption->GetText(), "Away");
    // Only the caption is left under the box once the list has closed.
    EXPECT_EQ(choice.GetNode().ChildCount(), 1);
}

}  // namespace
}  // namespace engine::board
