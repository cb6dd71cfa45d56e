#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"

/// Scenes, object templates and data assets in JSON; docs/formats/scene.md describes the text.
/// The readers throw a FormatError that names the file, the node and the field, and then leave nothing behind.
namespace engine {

/// Gives the asset that a file refers to by name, or null.
using AssetResolver = std::function<std::shared_ptr<Object>(const std::string& name)>;

struct SceneSource {
    std::string_view fileName;
    std::string_view text;
    AssetResolver resolveAsset;
};

/// A tree that is in no scene, so that none of its hooks ever runs; it is there to be cloned.
/// It is destroyed when the last copy of the pointer goes.
[[nodiscard]] std::shared_ptr<Node> LoadTemplate(const SceneSource& source);

/// An object that is no node: a registered subclass of Object, named after the file, with its fields filled.
[[nodiscard]] std::shared_ptr<Object> LoadDataAsset(const SceneSource& source);

/// Opens a scene named after the file, without its folders and extension, and brings its nodes to life.
Ref<Scene> LoadScene(const SceneSource& source, SceneMode mode);

}  // namespace engine
