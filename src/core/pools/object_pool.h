#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/log.h"

namespace Zorn::Core {

/// An object that wants to hear that it has been recycled.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnRecycled() = 0;
};

/// Recycled objects, handed out again oldest first. Main thread only.
template <std::derived_from<IPoolable> T>
class ObjectPool {
public:
    using Pointer = std::shared_ptr<T>;

    /// `capacity` is the room to start with, not a limit. Without a factory, new objects are default-constructed.
    explicit ObjectPool(int capacity = -1, std::function<Pointer()> factoryFunc = {})
        : factoryFunc(std::move(factoryFunc)) {
        recycled.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    }

    [[nodiscard]] Pointer Allocate() {
        if (mOldest == recycled.size()) return factoryFunc ? factoryFunc() : std::make_shared<T>();
        auto item = std::move(recycled[mOldest++]);
        // Closing the gap only once it is half of the queue keeps the cost constant, and the memory in use.
        if (mOldest * 2 >= recycled.size()) {
            recycled.erase(recycled.begin(), recycled.begin() + static_cast<std::ptrdiff_t>(std::exchange(mOldest, 0)));
        }
        return item;
    }

    /// Null is ignored.
    void Recycle(Pointer t, bool callDispose = true) {
        if (!t) return;
        if (callDispose) t->OnRecycled();
        recycled.push_back(std::move(t));
    }

    /// Recycles every item and empties the collection.
    void Recycle(std::vector<Pointer>& collection) {
        for (auto& item : collection) Recycle(std::move(item));
        collection.clear();
    }

    [[nodiscard]] int GetCurrentlyCachedNums() const { return static_cast<int>(recycled.size() - mOldest); }

    void Dispose() {
        mOldest = 0;
        recycled = decltype(recycled)();
    }

private:
    std::function<Pointer()> factoryFunc;
    std::vector<Pointer> recycled;
    std::size_t mOldest = 0;
};

/// Freed handles, handed out again newest first. `T` is a pointer or handle; each callback may be empty.
/// Main thread only.
template <std::equality_comparable T>
class TObjectPool {
public:
    using Action = std::function<void(const T&)>;

    TObjectPool(std::function<T()> rActionAlloc, Action rActionFree, Action rActionDestroy)
        : mActionAlloc(std::move(rActionAlloc)),
          mActionFree(std::move(rActionFree)),
          mActionDestroy(std::move(rActionDestroy)) {}

    [[nodiscard]] T Alloc() {
        if (mStack.empty()) return mActionAlloc ? mActionAlloc() : T();
        T element = std::move(mStack.back());
        mStack.pop_back();
        return element;
    }

    /// Freeing an element twice in a row is logged and ignored.
    void Free(T rElement) {
        if (!mStack.empty() && mStack.back() == rElement) {
            runtime::LogInfo("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (mActionFree) mActionFree(rElement);
        mStack.push_back(std::move(rElement));
    }

    /// Destroys the free elements, newest first.
    void Destroy() {
        while (!mStack.empty()) {
            const T element = Alloc();
            if (mActionDestroy) mActionDestroy(element);
        }
    }

private:
    std::vector<T> mStack;
    std::function<T()> mActionAlloc;
    Action mActionFree;
    Action mActionDestroy;
};

}  // namespace Zorn::Core
