/*
 * Finds scenes by name and loads or unloads them, either at once or through a queue that is worked
 * off once per frame. PrepareLoad starts reading the text in the background and stores the rest as
 * the operation's action, which CarryOut runs with that text. Load does both immediately and so
 * overtakes whatever is queued, while LoadAsync leaves the second half to Step. Unloads share the
 * queue but have no text to wait for.
 */
#include "engine/assets/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "engine/scene/scene_file.h"
#include "runtime/files.h"
#include "runtime/immortal.h"
#include "runtime/json.h"
#include "runtime/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct SceneFile {
    std::string path;
    /// For any thread.
    std::function<std::string()> read;
};

bool IsSceneNamed(const std::string& path, std::string_view name) {
    // "Scenes/Boot.scene" answers to that full path and to "Boot", but not to "Boot.scene".
    return path.ends_with(kSceneExtension) && (path == name || fs::path(path).stem() == name);
}

std::optional<SceneFile> FindInBundle(const AssetBundle& bundle, std::string_view name) {
    for (const auto& entry : bundle.File()->Entries()) {
        if (!IsSceneNamed(entry.path, name)) continue;
        // The entry is captured by reference and lives in the BundleFile's table, so `read` may
        // run only while that BundleFile exists.
        return SceneFile{entry.path, [file = bundle.File(), &entry] { return runtime::DecodeText(file->Read(entry)); }};
    }
    return std::nullopt;
}

std::optional<SceneFile> FindScene(std::string_view name) {
    // Bundles come before the package, so a bundled scene hides a built-in one of the same name.
    for (const auto bundles = AssetBundle::AllOpen(); const auto& bundle : std::views::reverse(bundles)) {
        if (auto found = FindInBundle(*bundle, name)) return found;
    }
    for (const auto& path : SceneLoader::ScenesInBuild()) {
        const auto file = fs::path(Application().packagePath) / path;
        if (IsSceneNamed(path, name)) return SceneFile{path, [file] { return runtime::ReadTextFile(file); }};
    }
    return std::nullopt;
}

}  // namespace

struct SceneLoader::Queue : std::vector<std::shared_ptr<SceneOperation>> {
    // The first use of the queue registers Step with the frame loop.
    Queue() { AddSystem(Phase::Input, Step); }
};

std::vector<std::string> SceneLoader::ScenesInBuild() {
    const fs::path package = Application().packagePath;
    std::vector<std::string> paths;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(package / "Scenes", absent)) {
        if (entry.path().extension() == kSceneExtension) paths.push_back(entry.path().lexically_relative(package));
    }
    // Directory iteration has no set order. Sorting also settles which scene a bare name means if
    // two folders have one.
    std::ranges::sort(paths);
    return paths;
}

Ref<Scene> SceneLoader::Load(std::string_view name, SceneMode mode) {
    Ref<Scene> scene;
    // The action writes through this pointer to a local variable, which works because CarryOut
    // runs before the return. LoadAsync has to pass null instead. After a failure the scene stays
    // null.
    if (const auto operation = PrepareLoad(name, mode, &scene)) CarryOut(*operation);
    return scene;
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(std::string_view name, SceneMode mode) {
    auto operation = PrepareLoad(name, mode, nullptr);
    if (operation) runtime::Immortal<Queue>().push_back(operation);
    return operation;
}

void SceneLoader::Prefetch(std::string_view name) {
    const auto file = FindScene(name);
    if (!file) return;
    runtime::Json scene;
    try {
        scene = runtime::ParseJson(file->read());
    } catch (const std::exception&) {
        return;
    }
    // Walks the whole document with a stack of its own instead of recursion. The pointers stay
    // valid because `scene` is not changed meanwhile. Only references in the scene itself are
    // followed, not those inside the assets that it names.
    std::vector<const runtime::Json*> open{&scene};
    while (!open.empty()) {
        const runtime::Json& json = *open.back();
        open.pop_back();
        const auto asset = json.is_object() ? json.find("$asset") : json.end();
        if (asset != json.end() && asset->is_string()) {
            const auto reference = asset->get<std::string>();
            // "ui/Atlas.png#Play" becomes "ui/Atlas.png". Without a mark, find gives npos and the
            // whole reference is kept.
            const std::string path = reference.substr(0, reference.find('#'));
            // FindAsset would take such a file from the bundle, so prefetching the resource would
            // be wasted.
            if (!AssetBundle::Holding(path)) Resources::Prefetch(path);
        }
        if (json.is_structured()) {
            for (const auto& item : json) open.push_back(&item);
        }
    }
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadAsync(Ref<Scene> scene) {
    if (!scene) return nullptr;
    auto operation = runtime::Immortal<Queue>().emplace_back(std::make_shared<SceneOperation>());
    // With mText unset, IsRead is true from the start, and the unload waits only for its turn.
    operation->mAction = [scene](std::string_view) { DestroyNow(scene); };
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::PrepareLoad(std::string_view name, SceneMode mode, Ref<Scene>* loaded) {
    auto file = FindScene(name);
    if (!file) {
        runtime::LogError(fmt::format("The scene {} is neither in the package nor in an open bundle.", name));
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    // Creating the work already hands the reading to a worker, before the operation is queued.
    operation->mText.emplace(std::move(file->read));
    operation->mAction = [path = std::move(file->path), mode, loaded](std::string_view text) {
        const auto scene = LoadScene({path, text, [](const std::string& asset) { return FindAsset(asset); }}, mode);
        if (loaded != nullptr) *loaded = scene;
    };
    return operation;
}

void SceneLoader::CarryOut(SceneOperation& operation) {
    try {
        // Taking the text out of the operation frees it once the action has run.
        auto text = std::exchange(operation.mText, std::nullopt);
        operation.mAction(text ? text->Take() : "");
    } catch (const std::exception& error) {
        operation.mError = error.what();
        runtime::LogError("A scene could not be loaded: " + operation.mError);
    }
    // An empty action is what IsDone looks for, so this also ends the wait after a failure. It
    // comes last because a function must not be destroyed while it runs.
    operation.mAction = nullptr;
}

void SceneLoader::Step() {
    auto& queue = runtime::Immortal<Queue>();
    // Over a copy: the hooks of a scene that comes or goes may begin further operations.
    for (const auto pending = std::vector(queue.begin(), queue.end()); const auto& operation : pending) {
        if (!operation->allowSceneActivation) continue;
        // An unread operation blocks those behind it, to keep their order. If A is held back, B is
        // read, C is unread and D is read, this frame skips A, carries out B and stops at C, so D
        // waits.
        if (!operation->IsRead()) break;
        CarryOut(*operation);
        // The queue may have grown during CarryOut, so the operation is removed by value, not by
        // position.
        std::erase(queue, operation);
    }
}

}  // namespace engine
