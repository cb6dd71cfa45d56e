/*
 * Sets up the small scene that the rendering tests share: a flat camera, plain materials and
 * squares. A test calls FlatCamera first, places squares made with Paint, then captures the
 * screen, and can work out pixel counts from world sizes.
 */
#pragma once

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/pixels.h"

namespace engine::stage {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Sees x and y from 0 to 100 on a screen of 100 by 100, so that a world unit is a pixel.
inline Ref<Camera> FlatCamera() {
    Screen().displaySize = {100, 100};
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    // The size of 50 is half the height, so from (50, 50) the view reaches from 0 to 100. Standing
    // at -100 keeps things around z = 0 in front of the camera.
    camera->GetNode().SetPosition({50, 50, -100});
    camera->orthographic = true;
    camera->orthographicSize = 50;
    camera->background = kBlack;
    return camera;
}

inline std::shared_ptr<Material> Paint(const Color& color, std::string_view shader = shaders::kUnlit) {
    auto material = Material::Of(shader);
    material->SetColor("_Color", color);
    return material;
}

// The quad is one unit wide, so `side` as its scale is also its width in pixels. The renderer gets
// a mesh of its own, so editing one square leaves others alone.
inline Ref<MeshRenderer> Square(Vector3 center, float side, std::shared_ptr<Material> material) {
    const auto renderer = Node::Create("Square")->AddComponent<MeshRenderer>();
    renderer->GetNode().SetLocalPlacement(center, {}, Vector3(side));
    renderer->mesh = std::make_shared<Mesh>(shapes::Quad());
    renderer->materials = {std::move(material)};
    return renderer;
}

}  // namespace engine::stage
