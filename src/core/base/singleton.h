#pragma once

#include <atomic>
#include <concepts>
#include <mutex>

#include "runtime/errors.h"
#include "runtime/type_name.h"

namespace Zorn::Core {
namespace detail {

/// Made on first use, under a lock, and never destroyed. If `make` throws, the next use tries again.
/// (Not a static initialiser: a constructor that asks for its own instance would be undefined there.)
template <class T>
class LazyInstance {
public:
    T& Get(T* (*make)()) {
        if (auto* existing = instance.load(std::memory_order_acquire)) return *existing;
        const std::scoped_lock lock(SyncRoot);
        if (!instance) instance = make();
        return *instance;
    }

private:
    std::recursive_mutex SyncRoot;
    std::atomic<T*> instance = nullptr;
};

}  // namespace detail

/// The base of a manager of which there is one, for the life of the process. Any thread may ask for it.
/// `T` keeps its default constructor private and names `TSingleton` a friend.
template <class T>
class TSingleton {
public:
    TSingleton() = default;
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

    /// Throws InvalidOperationError if `T`'s constructor is public, and whatever that constructor throws.
    static T& Instance() { return sLazy.Get(Make); }

protected:
    ~TSingleton() = default;

private:
    static T* Make() {
        if constexpr (std::default_initializable<T>) {
            throw runtime::InvalidOperationError("class must contain a private constructor, " +
                                                 runtime::FullTypeName<T>());
        } else {
            return new T();
        }
    }

    static constinit inline detail::LazyInstance<T> sLazy;
};

/// Holds the one `T` of a class that has a public constructor and knows nothing of this. Any thread may ask for it.
template <std::default_initializable T>
class Singleton {
public:
    Singleton() = delete;

    static T& Instance() {
        return sLazy.Get([] { return new T(); });
    }

private:
    static constinit inline detail::LazyInstance<T> sLazy;
};

}  // namespace Zorn::Core
