#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace Game {

/// The loading screen of the whole run: a full-screen layer with one of two backgrounds, a progress bar and a line of
/// text. The boot shows it, the content update writes its progress into it, and gameplay code shows and hides it around
/// scene changes. Its parts are set in the scene file; the first screen created is the one in use. Main thread only.
class GameLoading : public engine::Component {
public:
    enum class ELoadingBgType { Normal = 0, PlayMatch = 1 };

    static void Describe(runtime::TypeBuilder<GameLoading>& type);

    /// The screen in use: null until one has been created, and after it has been destroyed.
    [[nodiscard]] static engine::Ref<GameLoading> Instance() { return sInstance; }
    static void SetInstance(engine::Ref<GameLoading> instance) { sInstance = instance; }

    /// Shows the screen with `rTextTips`, and runs the bar from 0 to 1 over `rIntervalTime` seconds of scaled time.
    /// An interval of zero fills it at once. Earlier calls' runs are not stopped.
    void ShowLoading(float rIntervalTime, std::string rTextTips, bool isShowProgress, ELoadingBgType bgType);

    /// With `isShowProgress`, the message is a pattern whose {0} becomes the whole percentage and "%".
    void SetSliderMsg(std::string message, bool isShowProgress, float progress);

    void SetShowBgType(ELoadingBgType bgType);
    void SetShowState(bool isShow);

    /// Hides the screen after `time` seconds of scaled time, or at once if that is not positive or it is hidden.
    void HideLoading(float time);

    [[nodiscard]] ELoadingBgType ShowLoadingType() const { return _showLoadingType; }

    engine::Ref<engine::Node> bgMain;
    engine::Ref<engine::Node> backGround;
    engine::Ref<engine::Node> playMatchBackGround;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> sliderText;

protected:
    void OnCreated() override;

private:
    static engine::Routine LoadingProgress(engine::Ref<GameLoading> self, std::string rTextTips, bool isShowProgress,
                                           float rIntervalTime);
    static engine::Routine HideLoadingRoutine(engine::Ref<GameLoading> self, float time);

    static inline engine::Ref<GameLoading> sInstance;
    ELoadingBgType _showLoadingType = ELoadingBgType::Normal;
};

/// A second, simpler progress bar for gameplay code, with the loading screen's rule for its text.
class LaunchLoading : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<LaunchLoading>& type);

    void SetSliderMsg(std::string message, bool isShowProgress, float progress);

    engine::Ref<engine::Node> ProgrssInfoBar;
    engine::Ref<engine::Slider> ProgressSlider;
    engine::Ref<engine::Text> sliderText;

protected:
    void OnCreated() override;
};

}  // namespace Game
