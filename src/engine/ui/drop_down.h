#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// A choice among texts. A click opens their list, over everything else, in the font of the caption.
class DropDown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
public:
    static void Describe(runtime::TypeBuilder<DropDown>& type);

    [[nodiscard]] const std::vector<std::string>& Options() const { return mOptions; }

    /// Closes the list. The index is held within the new options, without a call to the listeners.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option; 0 if there are none.
    [[nodiscard]] int GetValue() const { return mValue; }

    /// Held within the options. The listeners run if that changes the value.
    void SetValue(int index);

    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(mPopup); }
    void Open();
    void Close();

    void OnPointerClick(PointerEvent& /*event*/) override { Open(); }
    void OnSubmit(UiEvent& /*event*/) override { IsOpen() ? Close() : Open(); }
    void OnCancel(UiEvent& /*event*/) override { Close(); }

    /// Shows the chosen option.
    Ref<Text> caption;
    Color listColor = kWhite;

    /// A longer list scrolls.
    int visibleOptions = 8;

    runtime::Delegate<void(int)> onValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override { ShowCaption(); }

private:
    [[nodiscard]] int Allowed(int index) const;
    void ShowCaption();
    void AddBlocker();
    [[nodiscard]] UiRect& AddList(const Canvas& canvas);
    void AddOption(UiRect& content, int index);

    std::vector<std::string> mOptions;
    int mValue = 0;
    Ref<Node> mPopup;
};

}  // namespace engine
