#pragma once

#include "engine/ui/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that the user can edit while the field is selected. Enter or Escape ends that.
class TextField : public Selectable, public UpdateSelectedHandler {
public:
    static void Describe(runtime::TypeBuilder<TextField>& type);

    [[nodiscard]] const std::string& GetText() const { return mText; }

    /// Control characters are dropped, and what exceeds the limit. The listeners run if the text changes.
    void SetText(std::string_view text);

    void OnPointerDown(PointerEvent& event) override;
    void OnSelect(UiEvent& event) override;
    void OnDeselect(UiEvent& event) override;
    void OnUpdateSelected(UiEvent& event) override;

    /// Shows as much of the text as fits, from its left edge. The field takes over its text, tags and wrapping.
    Ref<Text> label;

    /// Enabled only while the text is empty.
    Ref<Graphic> placeholder;

    /// 0 for any number.
    int characterLimit = 0;

    runtime::Delegate<void(const std::string&)> onValueChanged;

    /// When the field loses the selection.
    runtime::Delegate<void(const std::string&)> onEndEdit;

protected:
    void OnEnabled() override;
    void OnStarted() override { Show(); }

private:
    void Replace(std::size_t begin, std::size_t end, std::string_view typed);
    void HandleKey(Key key);
    void Show();
    void ShowCaret(float x);
    [[nodiscard]] float AdvanceOf(char32_t character) const;

    std::string mText;

    /// These count characters.
    std::size_t mCaret = 0;
    std::size_t mFirstShown = 0;
    Ref<Graphic> mCaretBar;
};

}  // namespace engine
