#include "engine/ui/text_field.h"

#include "engine/ui/event_system.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"

namespace engine {

void TextField::Describe(runtime::TypeBuilder<TextField>& type) {
    type.Base<Selectable>()
        .Field("text", &TextField::mText)
        .Field("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("characterLimit", &TextField::characterLimit);
}

void TextField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void TextField::SetText(std::string_view text) { Replace(0, std::u32string::npos, text); }

void TextField::Replace(std::size_t begin, std::size_t end, std::string_view typed) {
    std::u32string characters = runtime::ToCodePoints(mText);
    begin = std::min(begin, characters.size());
    characters.erase(begin, end - begin);

    std::u32string added = runtime::ToCodePoints(typed);
    std::erase_if(added, [](char32_t c) { return c < U' ' || c == 0x7F; });
    if (characterLimit > 0) {
        const auto room = std::max<std::ptrdiff_t>(characterLimit - std::ssize(characters), 0);
        added = added.substr(0, static_cast<std::size_t>(room));
    }
    characters.insert(begin, added);
    mCaret = begin + added.size();

    const std::string text = runtime::FromCodePoints(characters);
    const bool changed = std::exchange(mText, text) != text;
    Show();
    if (changed) onValueChanged(text);
}

void TextField::OnSelect(UiEvent& event) {
    Selectable::OnSelect(event);
    mCaret = std::u32string::npos;
    Show();
}

void TextField::OnDeselect(UiEvent& event) {
    Selectable::OnDeselect(event);
    Show();
    onEndEdit(std::string(mText));
}

void TextField::OnPointerDown(PointerEvent& event) {
    const std::size_t firstShown = mFirstShown;
    Selectable::OnPointerDown(event);
    const auto local = label ? label->GetRect().ScreenToLocal(event.position, event.pressCamera.Get()) : std::nullopt;
    if (!local || !IsSelected()) return;

    const std::u32string characters = runtime::ToCodePoints(mText);
    float x = label->GetRect().LocalRect().x;
    for (mCaret = mFirstShown = firstShown; mCaret < characters.size(); ++mCaret) {
        const float advance = AdvanceOf(characters[mCaret]);
        if (local->x < x + advance / 2) break;
        x += advance;
    }
    Show();
}

void TextField::OnUpdateSelected(UiEvent& event) {
    if (!IsInteractable()) return;
    event.used = true;
    for (const InputEvent& input : input::Events()) {
        if (!IsSelected()) return;
        if (const auto* typed = std::get_if<TextTyped>(&input)) Replace(mCaret, mCaret, typed->text);
        if (const auto* key = std::get_if<KeyChanged>(&input); key && key->down) HandleKey(key->key);
    }
}

void TextField::HandleKey(Key key) {
    const std::size_t before = mCaret > 0 ? mCaret - 1 : 0;
    switch (key) {
        case Key::Backspace: return Replace(before, mCaret, "");
        case Key::Delete: return Replace(mCaret, mCaret + 1, "");
        case Key::Enter:
        case Key::Escape:
            if (EventSystem* events = EventSystem::Current()) events->Select(nullptr);
            return;
        case Key::Left: mCaret = before; break;
        case Key::Right: ++mCaret; break;
        case Key::Home: mCaret = 0; break;
        case Key::End: mCaret = std::u32string::npos; break;
        default: return;
    }
    Show();
}

float TextField::AdvanceOf(char32_t character) const {
    const auto& font = label->GetFont();
    const float scale = label->PixelsPerUnit();
    const auto size = static_cast<int>(std::lround(static_cast<float>(label->FontSize()) * scale));
    return font ? font->Advance(character, size, label->GetFontStyle()) / scale : 0;
}

void TextField::Show() {
    const std::u32string characters = runtime::ToCodePoints(mText);
    mCaret = std::min(mCaret, characters.size());
    if (placeholder) placeholder->SetEnabled(characters.empty());
    if (!label) return;

    // The window keeps the caret in view, and leaves no room unused at its right while something is hidden at its left.
    std::vector<float> edges{0};
    for (const char32_t character : characters) edges.push_back(edges.back() + AdvanceOf(character));
    const float room = std::max(label->GetRect().Size().x, 0.0F);
    const auto firstToReach = [&](std::size_t index) {
        return static_cast<std::size_t>(std::ranges::lower_bound(edges, edges[index] - room) - edges.begin());
    };
    mFirstShown = IsSelected()
                      ? std::clamp(mFirstShown, firstToReach(mCaret), std::min(mCaret, firstToReach(characters.size())))
                      : 0;
    const auto end = std::ranges::upper_bound(edges, edges[mFirstShown] + room + 0.01F) - edges.begin() - 1;

    label->SetRichText(false);
    label->SetWraps(false);
    label->SetText(
        runtime::FromCodePoints(characters.substr(mFirstShown, static_cast<std::size_t>(end) - mFirstShown)));
    ShowCaret(edges[mCaret] - edges[mFirstShown]);
}

void TextField::ShowCaret(float x) {
    if (!IsSelected()) return DestroyNow(mCaretBar ? &mCaretBar->GetNode() : nullptr);
    if (!mCaretBar) mCaretBar = UiRect::Create("Caret", label->GetNode()).GetNode().AddComponent<Graphic>();

    const float height = static_cast<float>(label->FontSize()) * 1.2F;
    // The alignments come in threes, upper, middle and lower: the caret stands at the top, middle or bottom.
    const int third = static_cast<int>(label->Alignment()) / 3;
    const float row = 1 - static_cast<float>(third) / 2;
    UiRect& bar = mCaretBar->GetRect();
    bar.SetAnchors({0, row}, {0, row});
    bar.SetPivot({0, row});
    bar.SetSizeDelta({std::max(height / 16, 1 / label->PixelsPerUnit()), height});
    bar.SetAnchoredPosition({x, 0});
    mCaretBar->SetColor(label->GetColor());
    mCaretBar->raycastTarget = false;
}

}  // namespace engine
