#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "content/operations/check_update.h"
#include "core/base/singleton_mono.h"
#include "runtime/delegate.h"
#include "runtime/errors.h"
#include "runtime/task.h"

namespace Game {

/// A failure that stops the boot, in words that a player understands.
class BootStop : public runtime::Error {
public:
    using Error::Error;
};

/// Brings the content up to date before play: asks the content system whether the server has newer content, asks the
/// user when that check failed or the download is large, downloads while the loading screen shows progress and speed,
/// and raises `isInitializationOver` when the boot may go on, after a failed download too. Main thread only.
class BundleUpdateManager final : public Zorn::Core::SingletonMono<BundleUpdateManager> {
public:
    /// Downloads larger than this ask first.
    static constexpr std::int64_t kPromptBytes = 104'857'600;

    /// Clears the flag, and runs one check.
    runtime::Task<> Init();

    /// One check, which ends once its outcome has been acted on: nothing to do, a prompt, or a download started.
    runtime::Task<> Checking();

    /// Runs the download of a finished check, on this component.
    engine::Routine DownLoadVersion(std::shared_ptr<zorn::asset::CheckUpdate> checking);

    /// Writes "current/max (Speed speed/s)" into the loading screen's line, and current / max into its bar.
    static void SetSpeedMessage(std::int64_t current, std::int64_t max, std::int64_t speed);

    /// Tells the player that the boot has stopped on `error`, and why, with Quit and Retry, which runs the update
    /// again. A BootStop gives its own words; other errors are told by their kind.
    static void ShowStopped(const std::exception_ptr& error);

    /// Raised when the boot may leave the download procedure, which then lowers it.
    bool isInitializationOver = false;

    /// Raised by the stop notice's Retry; the procedure in which the boot stopped lowers it and runs the update again.
    bool retryRequested = false;

    /// Each time the update has to ask the user, with the question; for a program that has nobody to ask.
    static inline runtime::Delegate<void(const std::string&)> onPrompt;

private:
    void StartDownload(std::shared_ptr<zorn::asset::CheckUpdate> checking);

    /// The last download of this update failed; a stop is then told as a download that failed.
    bool mDownloadFailed = false;
};

}  // namespace Game
