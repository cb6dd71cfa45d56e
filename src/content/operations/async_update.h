#pragma once

#include <functional>
#include <memory>

namespace zorn::asset {

/// Runs a callback every frame, within the Updater's budget, until a test says that it is done. Runners are pooled:
/// one that has ended may already serve somebody else, so its holder lets go of it then. Main thread only.
class AsyncUpdate {
public:
    /// `update` runs each frame and `action` once, when `check` has returned true; without a check, in the first frame.
    /// What they throw is logged and ends the runner.
    static std::shared_ptr<AsyncUpdate> RunAsync(std::function<void()> action, std::function<void()> update = {},
                                                 std::function<bool()> check = {});

    static void UpdateAll();
    static void ClearAll();

    std::function<void()> completed;
    std::function<bool()> isDone;
    std::function<void()> updated;

    [[nodiscard]] bool running() const { return mRunning; }

    /// No callback runs any more.
    void Cancel();

private:
    /// Whether it goes on.
    bool Step();

    bool mRunning = false;
};

}  // namespace zorn::asset
