/*
 * Builds the interface that the canvas and event tests draw and click on: a root node with a
 * canvas and an event system, plus helpers that place boxes, panels, widgets and labels under it.
 * The helpers return references to objects that belong to the node tree, so these stay valid only
 * while their nodes exist.
 */
#pragma once

#include "engine/device/screen.h"
#include "engine/render/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "support/pixels.h"
#include "support/pointer.h"

namespace engine::board {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// An overlay canvas on a screen of 400 by 300, with an event system.
class Board : public testing::Test {
protected:
    Board() {
        Screen().displaySize = {400, 300};
        canvas = root.AddComponent<Canvas>();
        events = root.AddComponent<EventSystem>();
    }

    /// `area` counts from the parent's lower left corner.
    static Node& Box(Node& parent, const Rect& area, std::string name = "Box") {
        UiRect& rect = UiRect::Create(std::move(name), parent);
        // Both anchors sit in the parent's lower left corner, so the anchored position is the
        // offset of the pivot from there. With the pivot in the middle, the area {100, 100, 50,
        // 50} gives (125, 125).
        rect.SetAnchors({}, {});
        rect.SetSize(area.Size());
        rect.SetAnchoredPosition(area.Center());
        return rect.GetNode();
    }

    static Graphic& Panel(Node& parent, const Rect& area, const Color& color = kWhite) {
        Graphic& graphic = *Box(parent, area).AddComponent<Graphic>();
        graphic.SetColor(color);
        return graphic;
    }

    template <class T>
    T& Widget(const Rect& area) {
        // The widget shares its node with a white Graphic, which gives it something to draw and to
        // be hit by the pointer.
        return *Panel(root, area).GetNode().AddComponent<T>();
    }

    static Text& Label(Node& parent, const Rect& area, std::string content, int size = 20) {
        Text& text = *Box(parent, area).AddComponent<Text>();
        text.SetText(std::move(content));
        text.SetFontSize(size);
        return text;
    }

    Node& root = *Node::Create("Canvas");
    Ref<Canvas> canvas;
    Ref<EventSystem> events;
};

}  // namespace engine::board
