/*
 * Builds the option list anew at each opening, as nodes below the drop-down's own, and gives it up
 * at each closing. Open makes a popup with its own canvas, fills it with the blocker, the list and
 * one row per option, and arranges the rows last. `mPopup` tells whether the list is open. A click
 * on a row ends in SetValue, which holds the index within the options and tells the listeners.
 */
#include "engine/ui/drop_down.h"

#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "runtime/type_builder.h"

namespace engine {
namespace {

constexpr int kPopupOrder = 30000;

/// Larger than any screen.
constexpr float kEverywhere = 100000;
constexpr float kTextMargin = 10;
constexpr Color kChosenShade{0.85F, 0.85F, 0.85F};

}  // namespace

void DropDown::Describe(runtime::TypeBuilder<DropDown>& type) {
    type.Base<Selectable>()
        .Field("options", &DropDown::mOptions)
        .Field("value", &DropDown::mValue)
        .Field("caption", &DropDown::caption)
        .Field("listColor", &DropDown::listColor)
        .Field("visibleOptions", &DropDown::visibleOptions);
}

void DropDown::OnEnabled() {
    Selectable::OnEnabled();
    ShowCaption();
}

void DropDown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

// The outer max has the last word, which covers an empty list: min(index, -1) is -1 and becomes 0.
// With three options, 7 becomes 2 and -4 becomes 0.
int DropDown::Allowed(int index) const { return std::max(std::min(index, static_cast<int>(mOptions.size()) - 1), 0); }

void DropDown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list carry indices into the old options, so they go first.
    Close();
    mOptions = std::move(options);
    ShowCaption();
}

void DropDown::SetValue(int index) {
    index = Allowed(index);
    // The new value is stored before the listeners run, so GetValue already agrees with what they
    // are told.
    if (std::exchange(mValue, index) == index) return;
    ShowCaption();
    onValueChanged(index);
}

void DropDown::ShowCaption() {
    // Describe exposes the options and the value as plain fields, which can be set without the
    // setters, so the index is held in range again before it is used.
    mValue = Allowed(mValue);
    if (caption) caption->SetText(mOptions.empty() ? "" : runtime::At(mOptions, mValue));
}

void DropDown::Open() {
    const Canvas* canvas = Canvas::Around(GetNode());
    if (IsOpen() || mOptions.empty() || !canvas || !IsActiveAndEnabled() || !IsInteractable()) return;

    UiRect& popup = UiRect::Create("Options", GetNode());
    popup.FillParent();
    mPopup = popup.GetNode();
    const auto front = mPopup->AddComponent<Canvas>();
    front->overridesSorting = true;
    front->sortingOrder = kPopupOrder;

    AddBlocker();
    UiRect& content = AddList(*canvas);
    for (int index = 0; index < std::ssize(mOptions); ++index) AddOption(content, index);
    content.GetNode().GetComponent<GridLayout>()->Arrange();
}

void DropDown::Close() {
    if (!mPopup) return;
    // This may be in the middle of the node's own deactivation or destruction, when its children must stay.
    DestroyLater(mPopup);
    // The nodes outlive this call, so the canvas is switched off now. `mPopup` is cleared before
    // that, which makes a nested Close return at once.
    std::exchange(mPopup, nullptr)->GetComponent<Canvas>()->SetEnabled(false);
}

/// Takes the click beside the list that closes it.
void DropDown::AddBlocker() {
    UiRect& blocker = UiRect::Create("Blocker", *mPopup);
    blocker.SetSize(Vector2(kEverywhere));
    blocker.GetNode().AddComponent<Graphic>()->tint = kClear;
    const auto button = blocker.GetNode().AddComponent<Button>();
    button->targetGraphic = nullptr;
    button->onClick += {this, &DropDown::Close};
}

UiRect& DropDown::AddList(const Canvas& canvas) {
    const UiRect& own = *GetNode().GetOrAddComponent<UiRect>();
    const int rows = std::min(static_cast<int>(mOptions.size()), std::max(visibleOptions, 1));
    const float height = own.Size().y * static_cast<float>(rows);

    const Node& root = canvas.Root().GetNode();
    // The root canvas's rectangle in the drop-down's own space, so that it can be compared with
    // LocalRect.
    const Rect screen =
        TransformRect(GetNode().WorldToLocal() * root.LocalToWorld(), root.GetComponent<UiRect>()->LocalRect());
    const float roomBelow = own.LocalRect().y - screen.y;
    // 0 hangs the list from the lower edge, 1 stands it on the upper one. It opens downwards if it
    // fits there or if there is no more room above: a height of 240 with 100 below and 300 above
    // gives 1. The pivot is the opposite edge of the list.
    const float edge = roomBelow >= height || roomBelow >= screen.Max().y - own.LocalRect().Max().y ? 0 : 1;

    UiRect& list = UiRect::Create("List", *mPopup);
    list.SetAnchors({0, edge}, {1, edge});
    list.SetPivot({0.5F, 1 - edge});
    list.SetSizeDelta({0, height});
    list.GetNode().AddComponent<ClipMask>();

    UiRect& content = UiRect::Create("Content", list.GetNode());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5F, 1});
    content.SetSizeDelta({});
    const auto layout = content.GetNode().AddComponent<GridLayout>();
    layout->cellSize = own.Size();
    layout->fitsHeight = true;

    const auto scroll = list.GetNode().AddComponent<ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->limit = ScrollLimit::Clamped;
    return content;
}

void DropDown::AddOption(UiRect& content, int index) {
    const std::string& option = runtime::At(mOptions, index);
    Node& row = UiRect::Create(option, content.GetNode()).GetNode();
    row.AddComponent<Graphic>()->SetColor(index == mValue ? listColor * kChosenShade : listColor);
    // The list is closed before the listeners run, so one that opens it again or sets other
    // options finds it closed. The index is captured by value, as the row has no other link to its
    // option.
    row.AddComponent<Button>()->onClick += [self = Ref(this), index] {
        self->Close();
        self->SetValue(index);
    };

    UiRect& label = UiRect::Create("Label", row);
    label.FillParent({kTextMargin, 0});
    const auto text = label.GetNode().AddComponent<Text>();
    text->SetText(option);
    text->SetAlignment(TextAlignment::MiddleLeft);
    text->SetWraps(false);
    text->SetColor(caption ? caption->GetColor() : kBlack);
    if (!caption) return;
    text->SetFont(caption->GetFont());
    text->SetFontSize(caption->FontSize());
}

}  // namespace engine
