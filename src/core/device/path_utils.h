#pragma once

#include <string>
#include <string_view>

/// Local file URLs and paths under the persistent data folder. The boot initialises it; main thread.
namespace Game {

class PathUtils {
public:
    /// Sets the prefix that turns an absolute path into a URL on this platform: "file://" on Apple systems,
    /// "file:///" on Windows, and nothing elsewhere, Android included.
    static void Initialize();

    static inline std::string LocalProtocol;

    /// `LocalProtocol`, the persistent data folder, "/" and the name.
    [[nodiscard]] static std::string GetPlayerDataUrl(std::string_view fileName);
    /// "file://" and the path, on every platform.
    [[nodiscard]] static std::string GetLocalDataUrl(std::string_view relativePath);
    [[nodiscard]] static std::string GetPlayerDataPath(std::string_view path);
};

}  // namespace Game
