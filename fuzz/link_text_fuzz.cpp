/*
 * Sets the input as the text of one label that is kept across inputs, then rebuilds what is dirty,
 * so the markup is read before the call returns.
 */
#include "engine/ui/canvas.h"
#include "presentation/ui/link_sprite_text.h"
#include "support/target.h"

// The label's markup: pictures and links, read while the mesh is built.
void Fuzz(runtime::ByteView input) {
    static auto& label = []() -> Game::LinkSpriteText& {
        auto& canvas = *engine::Node::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& node = *engine::Node::Create("Label", &canvas);
        // No picture name finds a sprite here.
        Game::LinkSpriteText::FunLoadSprite = [](const std::string&) { return std::shared_ptr<engine::Sprite>(); };
        return *node.AddComponent<Game::LinkSpriteText>();
    }();
    label.SetText(std::string(runtime::AsText(input)));
    engine::Graphic::RebuildDirty();
}
