#pragma once

#include <string>

#include "runtime/task.h"

namespace Zorn::Core::Utility::FileLoader {

/// The text of a file in the package's streaming assets, such as "Config/localText.json": at once if those are a
/// folder, and in a later frame if they are behind a URL. Any failure is the task's error. Main thread only.
[[nodiscard]] runtime::Task<std::string> LoadStreamingTextFile(std::string fileName);

}  // namespace Zorn::Core::Utility::FileLoader
