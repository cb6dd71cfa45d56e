/*
 * Builds a module that states interface version 0, so that the host's refusal can be tested.
 */
#include <cstddef>
#include <cstdint>

extern "C" {
// A const at namespace scope has internal linkage by default; this extern declaration is what
// exports the symbol.
[[gnu::visibility("default")]] extern const std::uint32_t zorn_module_interface_version;
const std::uint32_t zorn_module_interface_version = 0;

[[gnu::visibility("default")]] const char* zorn_module_name() noexcept { return "Game.Outdated"; }

[[gnu::visibility("default")]] bool zorn_module_register(char*, std::size_t) noexcept { return true; }
}
