#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Copies a node or a template with its descendants and components, under `parent` or else into the active scene.
/// The copy has the original's local placement, and its name ends in "(Clone)".
///
/// Of a component, the fields and writable properties that the type registry lists are copied, before any hook runs,
/// and nothing else. References into the copied tree lead into the copy; assets are shared.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});

/// The same at a given place in the world.
Ref<Node> Instantiate(Ref<Node> original, const Vector3& position, const Quaternion& rotation, Ref<Node> parent = {});

}  // namespace engine
