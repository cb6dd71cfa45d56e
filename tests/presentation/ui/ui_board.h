/*
 * Gives the UI tests a common fixture: a root node with a canvas and an event system on a small
 * simulated screen. Box creates a placed node, Widget puts a component on such a node, and Plain
 * makes single-coloured textures whose pixels are easy to recognise.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/register_types.h"
#include "engine/device/screen.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/register_types.h"
#include "support/pixels.h"
#include "support/pointer.h"

namespace Game::testing_support {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

/// An overlay canvas on a screen of 400 by 300, with an event system and the presentation's types.
class UiBoard : public testing::Test {
protected:
    // Runs again for each test, so both registrations have to bear being repeated. The root is a
    // member initialiser and therefore exists before components are added here.
    UiBoard() {
        Zorn::Core::RegisterTypes();
        RegisterPresentationTypes();
        engine::Screen().displaySize = {400, 300};
        canvas = root.AddComponent<engine::Canvas>();
        events = root.AddComponent<engine::EventSystem>();
    }

    /// `area` counts from the parent's lower left corner.
    static engine::Node& Box(engine::Node& parent, const engine::Rect& area, std::string name = "Box") {
        engine::UiRect& rect = engine::UiRect::Create(std::move(name), parent);
        // With both anchors at the parent's lower left corner, the size is absolute and the
        // position is an offset from that corner. An area of {100, 100, 100, 50} is centred at
        // (150, 125).
        rect.SetAnchors({}, {});
        rect.SetSize(area.Size());
        rect.SetAnchoredPosition(area.Center());
        return rect.GetNode();
    }

    template <class T>
    T& Widget(engine::Node& parent, const engine::Rect& area, std::string name = "Widget") {
        return *Box(parent, area, std::move(name)).AddComponent<T>();
    }

    /// A texture of one colour.
    static std::shared_ptr<engine::Texture2D> Plain(const engine::Color& color, int side = 8) {
        return std::make_shared<engine::Texture2D>(engine::Bitmap(side, side, engine::Color32::From(color)));
    }

    engine::Node& root = *engine::Node::Create("Canvas");
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::EventSystem> events;
};

}  // namespace Game::testing_support
