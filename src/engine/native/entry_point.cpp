#include "engine/native/entry_point.h"

#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {
namespace {

std::filesystem::path FindOwnFolder() {
    Dl_info self{};
    dladdr(reinterpret_cast<const void*>(&FindOwnFolder), &self);
    return std::filesystem::absolute(self.dli_fname).parent_path();
}

/// The loader counts references to what it has already opened, so this needs no table of its own.
void* OpenLibrary(std::string_view name) {
    const auto path = FindOwnFolder() / fmt::format("lib{}.so", name);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // NOLINTNEXTLINE(concurrency-mt-unsafe): glibc keeps dlerror's message for each thread
    if (!library) throw LibraryNotFoundError(fmt::format("Cannot load the native library '{}': {}", name, dlerror()));
    return library;
}

}  // namespace

void* FindEntryPoint(std::string_view library, std::string_view name) {
    void* address = dlsym(OpenLibrary(library), std::string(name).c_str());
    if (!address) {
        throw EntryPointNotFoundError(fmt::format("The native library '{}' has no entry point '{}'.", library, name));
    }
    return address;
}

}  // namespace engine
