#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/async/coroutine_manager.h"
#include "engine/ui/canvas_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

enum class ToastType : std::int32_t { None = 0, Log = 1, RewardLog = 2, Error = 3 };

struct ToastInfo {
    ToastInfo(ToastType rType, std::string rStr) : type(rType), toastStr(std::move(rStr)) {}

    ToastType type;
    std::string toastStr;
};

/// One toast item: it shows a message on the background of its type, rises and fades out, and then hands itself
/// back to the panel for the next waiting message.
class Toast : public engine::Component {
public:
    static constexpr std::string_view ToastBgPath = "GameUI/Common/Icon_Toast/{0}";
    static constexpr std::string_view kAtlas = "Icon_Toast";

    static void Describe(runtime::TypeBuilder<Toast>& type);

    /// The background's sprite in the toast atlas.
    [[nodiscard]] static std::string SpriteFor(ToastType type);

    /// Starts over with this message if one is showing.
    void Show(const ToastInfo& info, float rTimeLength = 3.0F);

    engine::Ref<engine::Image> TipBG;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::CanvasGroup> TipGroup;
    engine::Ref<Zorn::Core::CoroutineHandler> mRoutineHandler;

protected:
    void OnCreated() override;

private:
    static engine::Routine StartAnim(engine::Ref<Toast> toast, ToastInfo info, float rTimeLength);
};

/// The marquee: a line that fades in, scrolls across its strip from right to left, and fades out.
class RollToast : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<RollToast>& type);

    void Show(const std::string& text);

    engine::Ref<engine::Image> TipBg;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::CanvasGroup> TipGroup;

    /// The strip's width, measured when the item is created.
    float BgLen = 0;
    engine::Ref<Zorn::Core::CoroutineHandler> mRoutineHandler;

protected:
    void OnCreated() override;

private:
    static engine::Routine StartAnim(engine::Ref<RollToast> roll, std::string text);
};

/// Shows toasts, at most one per item at once and the rest in turn, and marquee texts one after the other. The first
/// panel created is the instance. Main thread only.
class ToastPanel : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<ToastPanel>& type);

    [[nodiscard]] static ToastPanel* Instance() { return _instance.Get(); }

    /// Makes `num` toast items from the template, and shows what waits.
    void InitToastPanel(int num);

    void ShowToast(ToastType type, std::string str);

    /// Gives waiting toasts to idle items, in order.
    void ShowToast();

    void ShowRollToast(std::string str);

    /// Starts the next marquee text unless the marquee is rolling.
    void ShowRollToast();

    engine::Ref<Toast> toastItem;
    engine::Ref<RollToast> rollToastItem;
    std::vector<engine::Ref<Toast>> toastList;
    std::deque<ToastInfo> showQueue;
    std::deque<std::string> rollToastShowQueue;

protected:
    void OnCreated() override;

private:
    static inline engine::Ref<ToastPanel> _instance;
};

}  // namespace Game
