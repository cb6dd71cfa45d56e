#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Game {

/// The node under which the map's objects live: the first one created becomes the root. Main thread only.
class MapRoot : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<MapRoot>& type);

    static inline engine::Ref<engine::Node> go;
    static inline engine::Ref<engine::Node> trans;

    /// Turns the root to these Euler angles, in degrees.
    static void SetRotation(const engine::Vector3& degrees);

    /// An empty node of that name under the root, keeping its local placement; under no parent without a root.
    static engine::Ref<engine::Node> AddMapObject(std::string name);

protected:
    void OnCreated() override;
};

/// A building of the map that grows with the zoom, with a ring of smaller models around it that can be hidden.
/// Main thread only.
class MapScalableObject : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<MapScalableObject>& type);

    /// What every building's scale is multiplied by.
    static inline float worldMapBuildingScale = 1;

    /// Scales the centre, and the ring while it shows, and shows or hides the ring.
    void UpdateState(float scale, bool aroundVisible);

    engine::Ref<engine::Node> centerModel;
    engine::Ref<engine::Node> aroundContainer;
    std::vector<engine::Ref<engine::Node>> aroundModels;

private:
    void ScaleRing(float scale);

    float _lastScale = 1;
};

}  // namespace Game
