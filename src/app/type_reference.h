#pragma once

#include <string>

namespace zorn::app {

/// The client's types, as a page for the people who write scenes, templates and gameplay modules: each type of each
/// module of the type registry, its base, and the fields and properties that a scene file may set, with what each
/// holds. Registers the types first, as the client does before it starts. Main thread, before anything else runs.
[[nodiscard]] std::string TypeReference();

}  // namespace zorn::app
