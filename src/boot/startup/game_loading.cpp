/*
 * Drives two progress displays through one shared helper, ShowProgress, which reveals a bar and
 * its text and then writes both. GameLoading adds a root layer, a choice of background and
 * routines that fill the bar or hide the layer over time. While a fill runs it rewrites text and
 * bar every frame, so a SetSliderMsg from elsewhere lasts only until its next step. Parts left
 * unset are skipped.
 */
#include "boot/startup/game_loading.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/loop/wait.h"
#include "runtime/format.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    // Switches the component's whole node, and so everything else on that node too.
    if (component) component->GetNode().SetActive(active);
}

/// The rule that both bars share for their line of text.
std::string ProgressText(std::string message, bool isShowProgress, float progress) {
    if (!isShowProgress) return message;
    // Rounded down, so 0.999 reads 99% and 100% appears only once progress reaches 1.
    const auto percent = static_cast<int>(std::floor(progress * 100));
    return runtime::Format(message, std::to_string(percent) + "%");
}

void ShowProgress(const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Text>& line, std::string message,
                  bool isShowProgress, float progress) {
    SetActive(line, true);
    SetActive(bar, true);
    if (line) line->SetText(ProgressText(std::move(message), isShowProgress, progress));
    if (bar) bar->SetValue(progress);
}

}  // namespace

void GameLoading::Describe(runtime::TypeBuilder<GameLoading>& type) {
    type.Base<engine::Component>()
        .Field("bgMain", &GameLoading::bgMain)
        .Field("backGround", &GameLoading::backGround)
        .Field("playMatchBackGround", &GameLoading::playMatchBackGround)
        .Field("slider", &GameLoading::slider)
        .Field("sliderText", &GameLoading::sliderText);
}

void GameLoading::OnCreated() {
    // A later screen does not replace the first, but still hides its own parts below.
    if (!sInstance) sInstance = this;
    SetActive(bgMain, false);
    SetActive(sliderText, false);
    SetActive(slider, false);
    SetShowBgType(ELoadingBgType::Normal);
}

void GameLoading::ShowLoading(float rIntervalTime, std::string rTextTips, bool isShowProgress, ELoadingBgType bgType) {
    SetActive(bgMain, true);
    SetShowBgType(bgType);
    // Empties the bar at once, whatever an earlier run left in it. The text is copied here because
    // the next line moves it away.
    SetSliderMsg(rTextTips, isShowProgress, 0);
    StartRoutine(LoadingProgress(this, std::move(rTextTips), isShowProgress, rIntervalTime));
}

void GameLoading::SetSliderMsg(std::string message, bool isShowProgress, float progress) {
    ShowProgress(slider, sliderText, std::move(message), isShowProgress, progress);
}

void GameLoading::SetShowBgType(ELoadingBgType bgType) {
    _showLoadingType = bgType;
    // Both backgrounds are set on each call, so choosing one also hides the other.
    SetActive(backGround, bgType == ELoadingBgType::Normal);
    SetActive(playMatchBackGround, bgType == ELoadingBgType::PlayMatch);
}

void GameLoading::SetShowState(bool isShow) { SetActive(bgMain, isShow); }

void GameLoading::HideLoading(float time) {
    // A layer that is already out of sight has nothing to delay, so it takes the immediate branch.
    if (time > 0 && bgMain && bgMain->ActiveInHierarchy()) {
        StartRoutine(HideLoadingRoutine(this, time));
    } else {
        SetShowState(false);
    }
}

// The text is taken by value because the routine keeps running after ShowLoading has returned.
engine::Routine GameLoading::LoadingProgress(engine::Ref<GameLoading> self, std::string rTextTips, bool isShowProgress,
                                             float rIntervalTime) {
    // With 2 seconds and frames of 0.5, the bar gets 0, 0.25, 0.5, 0.75 and 1. The `<=` gives an
    // interval of 0 its one pass, while a negative one writes nothing.
    for (float t = 0; t <= rIntervalTime; t += engine::Time::Delta()) {
        // An interval of nothing is over at once; dividing by it would hand the bar a non-number.
        self->SetSliderMsg(rTextTips, isShowProgress, rIntervalTime > 0 ? t / rIntervalTime : 1);
        co_await engine::NextFrame();
    }
}

engine::Routine GameLoading::HideLoadingRoutine(engine::Ref<GameLoading> self, float time) {
    co_await engine::WaitSeconds(time);
    self->SetShowState(false);
}

void LaunchLoading::Describe(runtime::TypeBuilder<LaunchLoading>& type) {
    type.Base<engine::Component>()
        .Field("ProgrssInfoBar", &LaunchLoading::ProgrssInfoBar)
        .Field("ProgressSlider", &LaunchLoading::ProgressSlider)
        .Field("sliderText", &LaunchLoading::sliderText);
}

// SetSliderMsg activates the nodes of the slider and the text, not this one, so showing it is left
// to the caller.
void LaunchLoading::OnCreated() { SetActive(ProgrssInfoBar, false); }

void LaunchLoading::SetSliderMsg(std::string message, bool isShowProgress, float progress) {
    ShowProgress(ProgressSlider, sliderText, std::move(message), isShowProgress, progress);
}

}  // namespace Game
