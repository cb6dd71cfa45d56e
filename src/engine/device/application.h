#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Platform { Android, IPhone, Windows, MacOs, Linux, Web };

/// What the program knows about itself. The host sets it before the load hooks run; any thread may read it afterwards.
struct ApplicationFacts {
    Platform platform = Platform::Android;
    std::string productName = "Zorn";
    std::string identifier = "com.quillgame.zorn";
    std::string version = "1.0.0";
    std::string engineVersion = "1.0.0";

    /// Whether it runs inside an authoring tool rather than on a player's device.
    bool isEditor = false;

    /// The application package, read-only, and the folder or URL of the files that it carries as they are.
    std::string packagePath;
    std::string streamingAssetsPath;

    /// Writable: what is kept, and what the system may clear.
    std::string persistentDataPath;
    std::string temporaryCachePath;

    /// What the program was asked to pass on to the gameplay module.
    std::vector<std::string> arguments;

    /// Whether frames go on while the window has no focus.
    bool runInBackground = false;

    /// Sets the four paths, by the layout of a package folder and a data folder.
    void SetFolders(const std::string& package, const std::string& data);
};

[[nodiscard]] ApplicationFacts& Application();

}  // namespace engine
