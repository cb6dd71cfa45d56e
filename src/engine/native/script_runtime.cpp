#include "engine/native/script_runtime.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/native/gameplay_module.h"
#include "runtime/digest.h"
#include "runtime/types.h"

namespace engine::script_runtime {
namespace {

/// A loaded module keeps its descriptor: closing it would let the next module's descriptor reuse the number, and the
/// dynamic loader, which knows libraries by path, would hand back this one again.
struct LoadedModule {
    int descriptor;
    void* library;
    std::string name;
};

std::vector<LoadedModule>& Loaded() {
    static auto* loaded = new std::vector<LoadedModule>();
    return *loaded;
}

/// Closes what a module load opened unless the load gets to the end.
class PendingLoad {
public:
    ~PendingLoad() {
        if (library) dlclose(library);
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor = -1;
    void* library = nullptr;
};

void RequireSharedObject(runtime::ByteView bytes) {
    constexpr std::array<std::uint8_t, 4> kMagic = {0x7F, 'E', 'L', 'F'};
    constexpr std::size_t kHeaderSize = 64;
    constexpr std::uint8_t kSixtyFourBit = 2;
    constexpr std::uint16_t kSharedObject = 3;
    const bool isShared = bytes.size() >= kHeaderSize && std::ranges::equal(bytes.first(4), kMagic) &&
                          bytes[4] == kSixtyFourBit && (bytes[16] | bytes[17] << 8) == kSharedObject;
    if (!isShared) {
        throw ModuleLoadError(
            fmt::format("The {} bytes given are no gameplay module: a module is a shared object.", bytes.size()));
    }
}

/// What the last failed call of this thread says in errno.
std::string LastError() { return std::generic_category().message(errno); }

void WriteAll(int descriptor, runtime::ByteView bytes) {
    while (!bytes.empty()) {
        const auto written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw ModuleLoadError(fmt::format("Cannot hold the gameplay module: {}", LastError()));
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

template <class T>
T* Find(void* library, const char* symbol) {
    return reinterpret_cast<T*>(dlsym(library, symbol));
}

}  // namespace

const runtime::Module& LoadModule(runtime::ByteView bytes) {
    RequireSharedObject(bytes);

    PendingLoad load;
    load.descriptor = memfd_create("gameplay-module", MFD_CLOEXEC);
    if (load.descriptor < 0) throw ModuleLoadError(fmt::format("Cannot hold the gameplay module: {}", LastError()));
    WriteAll(load.descriptor, bytes);
    const auto path = fmt::format("/proc/self/fd/{}", load.descriptor);
    load.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // NOLINTNEXTLINE(concurrency-mt-unsafe): glibc keeps dlerror's message for each thread
    if (!load.library) throw ModuleLoadError(fmt::format("The gameplay module does not load: {}", dlerror()));

    const auto* version = Find<const std::uint32_t>(load.library, module_symbols::kInterfaceVersion);
    if (!version) throw ModuleLoadError("The shared object is no gameplay module: it exports no interface version.");
    if (*version != kModuleInterfaceVersion) {
        throw ModuleLoadError(fmt::format("The gameplay module was built for interface version {}; this host has {}.",
                                          *version, kModuleInterfaceVersion));
    }
    auto* nameOf = Find<const char*() noexcept>(load.library, module_symbols::kName);
    auto* registerTypes = Find<bool(char*, std::size_t) noexcept>(load.library, module_symbols::kRegister);
    if (!nameOf || !registerTypes) throw ModuleLoadError("The gameplay module lacks its registration function.");

    std::string name = nameOf();
    if (std::ranges::any_of(Loaded(), [&](const auto& module) { return module.name == name; })) {
        throw ModuleLoadError(fmt::format("A gameplay module named '{}' is loaded already.", name));
    }
    std::array<char, 1024> error{};
    if (!registerTypes(error.data(), error.size())) {
        throw ModuleLoadError(
            fmt::format("The gameplay module '{}' failed to register its types: {}", name, error.data()));
    }

    Loaded().push_back({std::exchange(load.descriptor, -1), std::exchange(load.library, nullptr), name});
    return *runtime::FindModule(name);
}

std::string_view Name(MetadataMode mode) {
    switch (mode) {
        case MetadataMode::Consistent: return "Consistent";
        case MetadataMode::Superset: return "Superset";
    }
    return "Unknown";
}

std::string_view Name(MetadataResult result) {
    switch (result) {
        case MetadataResult::Ok: return "Ok";
        case MetadataResult::BadImageFormat: return "BadImageFormat";
        case MetadataResult::AlreadyRegistered: return "AlreadyRegistered";
        case MetadataResult::InvalidMode: return "InvalidMode";
    }
    return "Unknown";
}

namespace {

std::vector<MetadataImage>& Images() {
    static auto* images = new std::vector<MetadataImage>();
    return *images;
}

}  // namespace

MetadataResult RegisterMetadata(runtime::ByteView image, MetadataMode mode) {
    if (mode != MetadataMode::Consistent && mode != MetadataMode::Superset) return MetadataResult::InvalidMode;
    if (image.empty()) return MetadataResult::BadImageFormat;
    auto md5 = runtime::ToHex(runtime::Md5::Of(image));
    if (std::ranges::any_of(Images(), [&](const auto& known) { return known.md5 == md5; })) {
        return MetadataResult::AlreadyRegistered;
    }
    Images().push_back({std::move(md5), image.size(), mode});
    return MetadataResult::Ok;
}

const std::vector<MetadataImage>& RegisteredMetadata() { return Images(); }

}  // namespace engine::script_runtime
