/*
 * Builds the node tree that renders shirt names into one texture: a camera, a canvas that it
 * draws, and a grid of text cells on that canvas. The cells start without text here; each carries
 * a DreyCircleText that knows the camera. The camera draws just one layer, so the whole tree is
 * moved to that layer at the end.
 */
#include <string>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "footballer.h"
#include "matchview/players/circle_text.h"

namespace ZornSample {

engine::Ref<engine::Node> BuildNameCells(int layer) {
    constexpr int kColumns = 5;
    constexpr int kRows = 5;
    constexpr engine::Vector2 kCell{200, 80};
    const auto container = engine::Node::Create("PlayerContainer");
    const auto root = engine::Node::Create("player_model_name_rt_p", container);
    // Far from the pitch, so that no other camera comes across it.
    root->SetPosition({0, -500, 0});

    const auto camera = engine::Node::Create("NameCamera", root)->AddComponent<engine::Camera>();
    // Five cells across and five up make a texture of 1000 × 400 pixels.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureSpec{static_cast<int>(kCell.x) * kColumns, static_cast<int>(kCell.y) * kRows, 24});
    camera->orthographic = true;
    camera->background = engine::kClear;
    // A mask with the single bit of `layer`, which must therefore be from 0 to 31.
    camera->cullingMask = 1 << layer;

    const auto canvasNode = engine::Node::Create("Canvas", root);
    const auto canvas = canvasNode->AddComponent<engine::Canvas>();
    canvas->mode = engine::CanvasMode::Camera;
    canvas->camera = camera;
    canvas->planeDistance = 10;
    const auto grid = engine::Node::Create("Grid", canvasNode);
    const auto gridRect = grid->AddComponent<engine::UiRect>();
    // Anchored to opposite corners with no extra size, the grid fills the canvas.
    gridRect->SetAnchors({0, 0}, {1, 1});
    gridRect->SetSizeDelta({0, 0});
    for (int i = 0; i < kColumns * kRows; ++i) {
        const auto cell = engine::Node::Create(std::to_string(i), grid);
        const auto rect = cell->AddComponent<engine::UiRect>();
        // The arc bends the text about its own origin, so the cell's pivot is its middle.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5F, 0.5F});
        rect->SetSize(kCell);
        const int column = i % kColumns;
        const int row = i / kColumns;
        // Cells anchor to the grid's lower left, so this is the distance to the cell's middle.
        // Cell 7 is in column 2, row 1, with its middle at (500, 120).
        rect->SetAnchoredPosition(
            {kCell.x * (static_cast<float>(column) + 0.5F), kCell.y * (static_cast<float>(row) + 0.5F)});
        const auto text = cell->AddComponent<engine::Text>();
        // High in the cell, since the arc lowers the outer letters.
        text->SetFontSize(30);
        text->SetAlignment(engine::TextAlignment::UpperCenter);
        cell->AddComponent<Game::DreyCircleText>()->Camera = camera;
    }
    // Comes last because the walk reaches only nodes that already exist; a node added later needs
    // its layer set separately.
    container->ForEachNode([&](engine::Node& node) { node.SetLayer(layer); });
    return container;
}

}  // namespace ZornSample
