#pragma once

#include <memory>

#include "account_sdk/bridge/callback.h"

namespace Ostra::Foundation::Utilities {

/// Keeps the callbacks of pending calls and listeners alive behind opaque pointers, which the native side hands back
/// to completion routines and releases once through ReleaseHandle. The pointers are counter tokens, never addresses.
/// Any thread may call it; no lock is held while a callback is dropped.
class CallbackHelper {
public:
    /// A new pointer for each call, also for a callback stored before.
    static void* StoreCallback(std::shared_ptr<const CallbackBase> callback);

    /// The callback behind `pointer` as a `Form`, or null if it is unknown or of another form.
    template <class Form>
    [[nodiscard]] static std::shared_ptr<const Form> Resolve(void* pointer) {
        return std::dynamic_pointer_cast<const Form>(Find(pointer));
    }

    /// Drops the hold of `pointer`; logs a warning for a pointer that is not pending.
    static void ReleaseHandle(void* pointer) noexcept;
    static void ReleaseHandles();

    /// Registers ReleaseHandle with the native foundation library.
    static void Setup();

    /// How many pointers are still pending.
    [[nodiscard]] static std::size_t PendingCount();

private:
    [[nodiscard]] static std::shared_ptr<const CallbackBase> Find(void* pointer);
};

}  // namespace Ostra::Foundation::Utilities
