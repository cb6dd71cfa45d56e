#pragma once

#include <memory>
#include <utility>

#include "content/loading/loadable.h"
#include "runtime/task.h"

namespace zorn::asset {

/// A loadable, of the class `Self`, that tells its callers when it is done.
template <class Self>
class NotifyingLoadable : public Loadable {
public:
    using Callback = runtime::Delegate<void(Self&)>;

    /// Called once in a frame step, on success and on failure; dropped if the last reference is released before.
    Callback completed;

    /// Completes when those callbacks run; at once if they already have.
    [[nodiscard]] runtime::Task<std::shared_ptr<Self>> Task() {
        const runtime::TaskSource<std::shared_ptr<Self>> source;
        const auto complete = [source](Self& self) {
            source.SetResult(std::static_pointer_cast<Self>(self.shared_from_this()));
        };
        if (isDone() && !IsCompletionPending()) {
            complete(static_cast<Self&>(*this));
        } else {
            completed += complete;
        }
        return source.GetTask();
    }

protected:
    void OnComplete() override { std::exchange(completed, {})(static_cast<Self&>(*this)); }
    void OnUnused() override { completed = nullptr; }
};

}  // namespace zorn::asset
