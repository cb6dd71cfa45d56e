#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

#include "runtime/types.h"

/// What a gameplay module includes to be loadable by the host (see script_runtime.h). A module is a shared object that
/// links the host's libraries, so that it shares their singletons, and says once, in one of its source files:
///
///     void RegisterTypes(runtime::Module& module) {
///         module.Add<Spinner>("Demo.Spinner").Implements<Zorn::Core::IHotfixMB>();
///     }
///     ZORN_GAMEPLAY_MODULE("Game.Hotfix", RegisterTypes)
///
/// The host checks the interface version before anything else, then has the module describe its types in the module
/// of the type registry that carries its name.
namespace engine {

/// Raised whenever what the host gives a module, or expects of it, changes.
inline constexpr std::uint32_t kModuleInterfaceVersion = 1;

namespace module_symbols {
inline constexpr const char* kInterfaceVersion = "zorn_module_interface_version";
inline constexpr const char* kName = "zorn_module_name";
inline constexpr const char* kRegister = "zorn_module_register";
}  // namespace module_symbols

namespace detail {

/// Runs inside the module. Nothing may leave a C entry point, so an error comes back as text in `error`.
inline bool RegisterModule(const char* name, void (*registerTypes)(runtime::Module&), char* error,
                           std::size_t capacity) noexcept {
    const auto report = [&](const char* text) {
        if (capacity == 0) return;
        std::strncpy(error, text, capacity - 1);
        error[capacity - 1] = '\0';
    };
    try {
        registerTypes(runtime::OpenModule(name));
        return true;
    } catch (const std::exception& failure) {
        report(failure.what());
    } catch (...) {
        report("an unknown error");
    }
    return false;
}

}  // namespace detail
}  // namespace engine

#define ZORN_GAMEPLAY_MODULE(NAME, REGISTER_TYPES)                                                                    \
    extern "C" [[gnu::visibility("default")]] const std::uint32_t zorn_module_interface_version =                     \
        ::engine::kModuleInterfaceVersion;                                                                            \
    extern "C" [[gnu::visibility("default")]] const char* zorn_module_name() noexcept { return NAME; }                \
    extern "C" [[gnu::visibility("default")]] bool zorn_module_register(char* error, std::size_t capacity) noexcept { \
        return ::engine::detail::RegisterModule(NAME, REGISTER_TYPES, error, capacity);                               \
    }
