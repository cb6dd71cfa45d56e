#pragma once

#include <string>

#include "core/base/singleton_mono.h"

namespace Game {

/// Paths of the package's own files and region flags, for the gameplay module. Main thread only.
class AssetLoadPath final : public Zorn::Core::SingletonMono<AssetLoadPath> {
public:
    static inline std::string PathStreamingURL;
    static inline std::string PathStreaming;
    static inline std::string PathPersistentDataPathURL;
    static inline std::string PathPersistentDataPath;
    static inline std::string PathConfig;

    /// Sets the paths from the package's location.
    static void InitPath();

    [[nodiscard]] static int GetRunPlatformType() { return 1; }

    /// This build serves no region of its own.
    [[nodiscard]] static bool IsUniBase() { return false; }
    [[nodiscard]] static bool IsKorea() { return false; }
    [[nodiscard]] static bool IsTaiwan() { return false; }
    [[nodiscard]] static bool IsVietnam() { return false; }
    [[nodiscard]] static bool IsSoutheastAsia(bool /*includeVn*/ = false) { return false; }
    [[nodiscard]] static bool IsNotChinaSEA(bool /*includeVn*/ = false) { return false; }
};

}  // namespace Game
