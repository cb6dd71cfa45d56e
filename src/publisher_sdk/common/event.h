#pragma once

#include <mutex>

#include "runtime/delegate.h"

namespace Brae {

/// Handlers that any thread may add and remove, also while the event is being raised. They compare as Delegates do.
template <class Argument>
class Event {
public:
    using Handler = runtime::Delegate<void(const Argument&)>;

    void operator+=(const Handler& handler) {
        const std::scoped_lock lock(mMutex);
        mHandlers += handler;
    }

    /// Removes the last one added that is equal, if there is one.
    void operator-=(const Handler& handler) {
        const std::scoped_lock lock(mMutex);
        mHandlers -= handler;
    }

    void Clear() {
        const std::scoped_lock lock(mMutex);
        mHandlers = nullptr;
    }

    /// Calls the handlers that stand at this moment.
    void Raise(const Argument& argument) const {
        std::unique_lock lock(mMutex);
        const auto handlers = mHandlers;
        lock.unlock();
        handlers(argument);
    }

private:
    mutable std::mutex mMutex;
    Handler mHandlers;
};

}  // namespace Brae
