#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace zorn::app {

/// How the client was asked to run.
struct ClientOptions {
    std::filesystem::path package;
    std::filesystem::path data;
    bool headless = false;
    std::optional<engine::Vector2Int> size;
    /// Zero runs until the program is asked to quit.
    int frames = 0;
    std::filesystem::path screenshot;
    /// Empty for the system's authorities.
    std::filesystem::path certificates;
    std::vector<std::string> arguments;
};

/// Describes every type of the libraries that the client links to the type registry. Main thread; once.
void RegisterAllTypes();

/// Sets the engine up from `options`, opens the package's first scene and runs frames until the program is asked to
/// quit, or for `frames`. Returns the exit code: what quitting asked for, or 1 after a failure that it has logged.
[[nodiscard]] int RunClient(const ClientOptions& options);

}  // namespace zorn::app
