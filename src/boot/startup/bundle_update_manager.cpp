/*
 * Runs the content update as a chain: Init resets the flags and awaits Checking, which ends with
 * nothing to do, a prompt, or a routine that polls the download frame by frame and feeds the
 * loading screen. isInitializationOver is the signal to go on; a failed check or an unconfirmed
 * large download leaves it false. A failed download raises it too, but is remembered in
 * mDownloadFailed, which ShowStopped reads if the boot stops later.
 */
#include "boot/startup/bundle_update_manager.h"

#include <string>

#include "boot/services/config/launch_keys.h"
#include "boot/startup/game_loading.h"
#include "content/download/download.h"
#include "content/utility.h"
#include "content/versions/versions.h"
#include "core/utility/log.h"
#include "engine/loop/loop.h"
#include "engine/loop/wait.h"
#include "engine/native/script_runtime.h"
#include "presentation/ui/global_notice_view.h"
#include "publisher_sdk/stats_manager.h"
#include "runtime/format.h"

namespace Game {
namespace {

namespace Log = Zorn::Core::Utility::Log;

/// Indices into the launch texts.
enum LaunchText : int {
    kProgressLine = 1,
    kLargeDownload = 3,
    kCheckFailed = 4,
    kDownloadFailed = 5,
    kStartFailed = 6,
    kConfirm = 7,
    kQuit = 8,
    kRetry = 9,
    kPromptTitle = 10,
};

std::string Text(LaunchText index) { return LaunchKeys::GetLocalText(index); }

void SendEvent(const std::string& name) { StatsManager::Instance().SentEvent(name); }

void Quit() { engine::RequestQuit(0); }

// onPrompt fires before the notice is looked up, so a listener hears the question even where there
// is no notice view. In that case `rightAction` is dropped and nothing continues by itself.
void Prompt(const std::string& message, LaunchText rightButton, std::function<void()> rightAction) {
    BundleUpdateManager::onPrompt(message);
    auto* notice = GlobalNoticeView::Instance();
    if (!notice) {
        Log::PrintError("There is no notice to ask the user: " + message);
        return;
    }
    notice->ShowNotice(Text(kPromptTitle), message, Text(kQuit), Text(rightButton), Quit, std::move(rightAction));
}

/// What stopped the boot, for the player; the log has the details.
std::string PlainCause(const std::exception_ptr& error) {
    // Rethrowing is how the type held by an exception_ptr is recovered. `error` must not be null,
    // as std::rethrow_exception has undefined behaviour then. The last handler also takes what is
    // thrown outside the std::exception family.
    try {
        std::rethrow_exception(error);
    } catch (const BootStop& stop) {
        return stop.what();
    } catch (const engine::script_runtime::ModuleLoadError&) {
        return "The game's code could not be loaded on this device.";
    } catch (...) {
        return "Something unexpected stopped the start.";
    }
}

}  // namespace

void BundleUpdateManager::ShowStopped(const std::exception_ptr& error) {
    // Without a manager no download can have failed, so the text for a failed start is chosen.
    const auto manager = TryGetInstance();
    const auto failure = Text(manager && manager->mDownloadFailed ? kDownloadFailed : kStartFailed);
    const auto message = failure.empty() ? PlainCause(error) : failure + "\n" + PlainCause(error);
    // The bar stops where the boot did, and its line says so, so that it does not read as still loading.
    if (const auto loading = GameLoading::Instance()) {
        // The bar is handed its own value back so that it stays put, and `false` keeps the failure
        // text from being treated as a percentage pattern.
        loading->SetSliderMsg(failure, false, loading->slider ? loading->slider->GetValue() : 0);
    }
    auto* notice = GlobalNoticeView::Instance();
    if (!notice) return;
    // Retry only raises a flag here. The lambda captures nothing and looks the manager up when the
    // button is pressed.
    const auto retry = [] { BundleUpdateManager::Instance().retryRequested = true; };
    notice->ShowNotice(Text(kPromptTitle), message, Text(kQuit), Text(kRetry), Quit, retry);
}

runtime::Task<> BundleUpdateManager::Init() {
    // Lowered before the check begins, because Checking may raise isInitializationOver before it
    // returns and a later reset would lose that.
    isInitializationOver = false;
    retryRequested = false;
    mDownloadFailed = false;
    co_await Checking();
}

runtime::Task<> BundleUpdateManager::Checking() {
    Log::PrintWarning("BundleUpdateManager Checking 01");
    if (!zorn::asset::Versions::Initialized) {
        Log::PrintError("Versions 初始化失败");
        co_return;
    }
    SendEvent("update_check");

    const auto checking = zorn::asset::Versions::CheckUpdateAsync();
    co_await checking->Task();
    Log::PrintWarning("BundleUpdateManager Checking 02");
    while (!checking->isDone()) co_await engine::NextFrame();

    if (checking->status() == zorn::asset::OperationStatus::Failed) {
        // isInitializationOver stays false here, so the update is not over until a new check,
        // started by the button, gets further.
        Prompt(Text(kCheckFailed), kRetry, [] { BundleUpdateManager::Instance().Checking(); });
        co_return;
    }
    const auto size = checking->downloadSize();
    if (size <= 0) {
        isInitializationOver = true;
        co_return;
    }

    Log::PrintError("Checking downloadSize:" + std::to_string(size));
    // The limit itself does not ask: 104,857,600 bytes start at once, and one byte more brings up
    // the prompt. The button's lambda shares ownership of `checking`, so the result outlives this
    // coroutine while the user decides.
    if (size > kPromptBytes) {
        const auto message = runtime::Format(Text(kLargeDownload), zorn::asset::Utility::FormatBytes(size));
        Prompt(message, kConfirm, [checking] { BundleUpdateManager::Instance().StartDownload(checking); });
    } else {
        StartDownload(checking);
    }
    // Reached without waiting for the user's answer or for the download to end.
    Log::PrintWarning("BundleUpdateManager Checking 03");
}

void BundleUpdateManager::StartDownload(std::shared_ptr<zorn::asset::CheckUpdate> checking) {
    StartRoutine(DownLoadVersion(std::move(checking)));
}

engine::Routine BundleUpdateManager::DownLoadVersion(std::shared_ptr<zorn::asset::CheckUpdate> checking) {
    using zorn::asset::Download;
    SendEvent("update_start");
    const auto download = checking->DownloadAsync();
    while (true) {
        // Progress is written before the first wait, so even a download that is done at once shows
        // a line and takes one frame. After the last wait the loop leaves without writing again.
        SetSpeedMessage(Download::TotalDownloadedBytes(), Download::TotalSize(), Download::TotalBandwidth());
        co_await engine::NextFrame();
        if (download->isDone()) break;
    }
    mDownloadFailed = download->status() == zorn::asset::OperationStatus::Failed;
    Log::PrintWarning("BundleUpdateManager Checking 06");
    SendEvent("update_finish");
    isInitializationOver = true;
}

void BundleUpdateManager::SetSpeedMessage(std::int64_t current, std::int64_t max, std::int64_t speed) {
    using zorn::asset::Utility::FormatBytes;
    // For 50 of 200 bytes the bar gets 0.25. A speed of 0 drops the whole bracketed part.
    auto sizes = FormatBytes(current) + "/" + FormatBytes(max);
    if (speed != 0) sizes += "(Speed " + FormatBytes(speed) + "/s)";
    // This fills in the sizes only. Since SetSliderMsg is called with `true`, the result is used
    // as a pattern once more, for the percentage.
    const auto message = runtime::Format(Text(kProgressLine), sizes);
    // The downloader clears its totals once it is done, and the bar must not be handed a division by zero.
    const float fraction = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0F;
    if (const auto loading = GameLoading::Instance()) loading->SetSliderMsg(message, true, fraction);
}

}  // namespace Game
