#pragma once

#include <string>

namespace Game {

/// Values that belong to a deployment rather than to the code: keys and codes that must not be written into the
/// program. They come from the environment at first use ("ZORN_SECTION_KEY", "ZORN_QA_TEST_CODE"), and the host may
/// set them before the services run. Main thread, or before other threads start.
struct ServiceSettings {
    ServiceSettings();

    /// The repeating key of the player models' section files: 16 lower-case hexadecimal characters, used as their
    /// text bytes. Empty when none is configured.
    std::string sectionKey;

    /// The gameplay module's test code.
    std::string qaTestCode;
};

[[nodiscard]] ServiceSettings& Settings();

}  // namespace Game
