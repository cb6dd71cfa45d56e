#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bytes.h"
#include "runtime/errors.h"

namespace runtime {
class Module;
}

/// The host of downloaded gameplay code: it loads gameplay modules from bytes (see gameplay_module.h) and keeps the
/// metadata images that the boot registers before them. Modules stay loaded for the life of the process.
/// Main thread only.
namespace engine::script_runtime {

/// The bytes are no gameplay module, or one built for another interface version, or its registration failed.
class ModuleLoadError : public runtime::Error {
public:
    using Error::Error;
};

/// Loads the module that `bytes` hold and has it register its types. Returns the registry's module that now holds them,
/// listed among the loaded modules under the module's own name. A second module of a name already loaded is refused:
/// its types would collide with the first one's. Throws ModuleLoadError.
const runtime::Module& LoadModule(runtime::ByteView bytes);

/// How an image must relate to the code that it describes.
enum class MetadataMode { Consistent, Superset };

enum class MetadataResult { Ok, BadImageFormat, AlreadyRegistered, InvalidMode };

[[nodiscard]] std::string_view Name(MetadataMode mode);
[[nodiscard]] std::string_view Name(MetadataResult result);

struct MetadataImage {
    std::string md5;  ///< Lower-case hex.
    std::size_t size;
    MetadataMode mode;
};

/// Records an image. Empty bytes are no image; the same bytes twice are recorded once.
MetadataResult RegisterMetadata(runtime::ByteView image, MetadataMode mode);

/// In the order of registration.
[[nodiscard]] const std::vector<MetadataImage>& RegisteredMetadata();

}  // namespace engine::script_runtime
