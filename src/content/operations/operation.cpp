#include "content/operations/operation.h"

#include <list>
#include <utility>

#include "content/loading/instantiate_object.h"
#include "content/logger.h"
#include "content/operations/updater.h"
#include "runtime/immortal.h"
#include "runtime/type_name.h"

namespace zorn::asset {
namespace {

struct Running {
    std::list<std::shared_ptr<Operation>> operations;
    /// Changes when the list is cleared, which a callback may do in the middle of a walk.
    unsigned generation = 0;
};

Running& TheRunning() { return runtime::Immortal<Running>(); }

}  // namespace

void Operation::UpdateAll() {
    auto& [operations, generation] = TheRunning();
    const auto walk = generation;
    for (auto place = operations.begin(); walk == generation && place != operations.end();) {
        if (Updater::busy()) return;
        const auto operation = *place;
        operation->Step();
        if (walk != generation) return;
        if (!operation->isDone()) {
            ++place;
            continue;
        }
        place = operations.erase(place);
        operation->Complete();
    }
    InstantiateObject::UpdateObjects();
}

void Operation::ClearAll() {
    ++TheRunning().generation;
    // A dropped operation never completes, so its callbacks go now. Kept, they would keep alive whatever awaits it,
    // which is often what holds the operation: a coroutine suspended on its task would never be resumed nor freed.
    for (const auto& operation : std::exchange(TheRunning().operations, {})) {
        operation->mListed = false;
        operation->completed = {};
    }
    InstantiateObject::ClearObjects();
}

std::vector<std::shared_ptr<Operation>> Operation::Processing() {
    return {TheRunning().operations.begin(), TheRunning().operations.end()};
}

runtime::Task<std::shared_ptr<Operation>> Operation::Task() {
    const runtime::TaskSource<std::shared_ptr<Operation>> source;
    if (isDone() && !mListed) {
        source.SetResult(shared_from_this());
    } else {
        completed += [source](Operation& operation) { source.SetResult(operation.shared_from_this()); };
    }
    return source.GetTask();
}

void Operation::Start() {
    mStatus = OperationStatus::Processing;
    mError.clear();
    if (!std::exchange(mListed, true)) TheRunning().operations.push_back(shared_from_this());
}

void Operation::Finish(std::string errorCode) {
    mError = std::move(errorCode);
    mStatus = mError.empty() ? OperationStatus::Success : OperationStatus::Failed;
    mProgress = 1;
    OnFinished();
}

void Operation::Step() {
    if (mStatus != OperationStatus::Processing) return;
    try {
        Update();
    } catch (const std::exception& error) {
        // Left in the list, it would throw again each frame and starve every operation behind it.
        runtime::LogException(error);
        Finish(error.what());
    }
}

void Operation::Complete() {
    mListed = false;
    if (mStatus == OperationStatus::Failed) {
        Logger::W("Unable to complete {0} with error: {1}", runtime::ShortTypeName(typeid(*this)), mError);
    }
    std::exchange(completed, {})(*this);
}

}  // namespace zorn::asset
