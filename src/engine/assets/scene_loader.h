#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/background_work.h"
#include "engine/scene/scene.h"

namespace engine {

constexpr std::string_view kSceneExtension = ".scene";

/// A scene load or unload that the frame loop carries out, at the start of a later frame. Operations take effect in
/// the order in which they were begun, except that one which is held back lets the others pass.
class SceneOperation {
public:
    /// The progress of a scene that is read and waits to be activated.
    static constexpr float kReady = 0.9F;

    /// While false, the operation stays at kReady and is not done.
    bool allowSceneActivation = true;

    [[nodiscard]] bool IsDone() const { return !mAction; }
    [[nodiscard]] float Progress() const { return IsDone() ? 1 : (IsRead() ? kReady : 0); }
    [[nodiscard]] bool KeepWaiting() const { return !IsDone(); }

    /// Why the scene could not be loaded, which is logged too; the loaded scenes are then as they were.
    [[nodiscard]] const std::string& Error() const { return mError; }

private:
    friend class SceneLoader;

    [[nodiscard]] bool IsRead() const { return !mText || mText->IsReady(); }

    std::optional<BackgroundWork<std::string>> mText;
    std::function<void(std::string_view text)> mAction;
    std::string mError;
};

/// Loads the scenes of the open bundles and those built into the package, in its folder "Scenes". A scene is named by
/// its path or by its bare name, without folders and extension. Main thread only.
class SceneLoader {
public:
    /// Their paths, such as "Scenes/Boot.scene", in alphabetical order.
    [[nodiscard]] static std::vector<std::string> ScenesInBuild();

    /// Null, with the reason logged, if the scene is unknown or cannot be read.
    static Ref<Scene> Load(std::string_view name, SceneMode mode);

    /// Null, with the reason logged, if the scene is unknown.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode);

    /// Starts decoding, on the dispatcher's workers, the package's resources that the scene names, such as the
    /// pictures of the first screen while the graphics context opens. A scene that cannot be read is left to its load.
    static void Prefetch(std::string_view name);

    /// Null if the scene is not loaded.
    static std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene);

private:
    struct Queue;

    static std::shared_ptr<SceneOperation> PrepareLoad(std::string_view name, SceneMode mode, Ref<Scene>* loaded);
    static void CarryOut(SceneOperation& operation);
    static void Step();
};

}  // namespace engine
