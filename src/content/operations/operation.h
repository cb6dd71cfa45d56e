#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/delegate.h"
#include "runtime/task.h"

namespace zorn::asset {

enum class OperationStatus : std::int32_t { Idle, Processing, Success, Failed };

/// A long job of the content system, which the Updater advances a little each frame. Callers poll it, add to
/// `completed`, await Task(), or wait for it in a routine. It is held by `shared_ptr`, and keeps itself alive while it
/// runs. Main thread only.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    /// Steps the running operations, in start order, until the frame's time is used up.
    static void UpdateAll();

    /// Drops the running operations without completing them, and their callbacks with them: a coroutine that awaits
    /// the task of one is destroyed rather than left waiting.
    static void ClearAll();

    [[nodiscard]] static std::vector<std::shared_ptr<Operation>> Processing();

    virtual ~Operation() = default;

    /// Called once, by the frame step that sees the end, whatever the outcome.
    runtime::Delegate<void(Operation&)> completed;

    [[nodiscard]] OperationStatus status() const { return mStatus; }
    /// From 0 to 1.
    [[nodiscard]] float progress() const { return mProgress; }
    /// Empty unless it failed.
    [[nodiscard]] const std::string& error() const { return mError; }
    [[nodiscard]] bool isDone() const {
        return mStatus == OperationStatus::Success || mStatus == OperationStatus::Failed;
    }
    [[nodiscard]] bool KeepWaiting() const { return !isDone(); }

    /// Completes with the operation when its callbacks run; at once if they already have. Never if the operation is
    /// dropped unfinished, and then the coroutines that await it are destroyed.
    [[nodiscard]] runtime::Task<std::shared_ptr<Operation>> Task();

    /// An override calls this first. A finished operation may be started again.
    virtual void Start();

    /// Ends it as failed.
    void Cancel() { Finish("User Cancel."); }

protected:
    /// One step; only while the status is Processing. What it throws fails the operation.
    virtual void Update() {}

    /// Called by Finish, for stopping whatever still works for the operation.
    virtual void OnFinished() {}

    /// Success if `errorCode` is empty. The progress becomes 1.
    void Finish(std::string errorCode = {});

    void SetProgress(float progress) { mProgress = progress; }

private:
    void Step();
    void Complete();

    OperationStatus mStatus = OperationStatus::Idle;
    float mProgress = 0;
    std::string mError;
    bool mListed = false;
};

}  // namespace zorn::asset
