#pragma once

#include <atomic>
#include <string_view>

#include "runtime/errors.h"

/// Calls into native libraries, which are not linked but found by name at run time: the library "x" is the file
/// libx.so beside the engine's own. A library stays loaded for the life of the process. Any thread may call.
namespace engine {

/// No library of that name is there, or it cannot be loaded.
class LibraryNotFoundError : public runtime::Error {
public:
    using Error::Error;
};

/// The library is there, but exports no function of that name.
class EntryPointNotFoundError : public runtime::Error {
public:
    using Error::Error;
};

/// The address of a library's C function; never null. Throws one of the two errors above.
[[nodiscard]] void* FindEntryPoint(std::string_view library, std::string_view name);

template <class Signature>
class EntryPoint;

/// A library's C function, looked up on its first call. A failed look-up throws as FindEntryPoint does, and the next
/// call tries again. The names are not copied.
///
///     constinit const EntryPoint<int(const void*, int)> Unpack("packer", "Unpack");
template <class Result, class... Arguments>
class EntryPoint<Result(Arguments...)> {
public:
    using Function = Result (*)(Arguments...);

    constexpr EntryPoint(std::string_view library, std::string_view name) : mLibrary(library), mName(name) {}

    Result operator()(Arguments... arguments) const { return Resolve()(arguments...); }

    /// For callers that must know that the call can be made before they give anything away to it.
    Function Resolve() const {
        auto function = mFunction.load(std::memory_order_acquire);
        if (!function) [[unlikely]] {
            // Threads that race here all store the same address.
            function = reinterpret_cast<Function>(FindEntryPoint(mLibrary, mName));
            mFunction.store(function, std::memory_order_release);
        }
        return function;
    }

private:
    std::string_view mLibrary;
    std::string_view mName;
    mutable std::atomic<Function> mFunction = nullptr;
};

}  // namespace engine
