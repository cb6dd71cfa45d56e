#pragma once

#include <filesystem>
#include <string_view>

/// A folder of this process's own for the files that a target writes, named after `name`: in memory where the
/// machine has a file system there, so that the many writes cost little. It exists on return, and goes when the
/// process ends. The first call fixes the folder.
const std::filesystem::path& ScratchFolder(std::string_view name);
