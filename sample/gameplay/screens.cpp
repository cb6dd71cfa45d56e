/*
 * Holds the list of screens and the helpers they share. Build and Part turn a missing template or
 * node into an error at the point of use, so screens need no null checks. ClickOn and Expect are
 * the steps from which a PlayThrough is put together: one posts mouse input over several frames,
 * the other waits for its effect.
 */
#include "account_screen.h"
#include "city_screen.h"
#include "core/loading/asset_loader.h"
#include "engine/loop/time.h"
#include "engine/loop/wait.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_rect.h"
#include "match_screen.h"
#include "menu_screen.h"
#include "runtime/errors.h"
#include "screen.h"
#include "services_screen.h"

namespace Demo {

const std::vector<ScreenEntry>& Screens() {
    // Built on the first call. An entry holds only a way to make its screen, so listing the
    // screens makes none.
    static const std::vector<ScreenEntry> screens = {
        {"menu", [] { return std::make_unique<MenuScreen>(); }},
        {"services", [] { return std::make_unique<ServicesScreen>(); }},
        {"account", [] { return std::make_unique<AccountScreen>(); }},
        {"city", [] { return std::make_unique<CityScreen>(); }},
        {"match", [] { return std::make_unique<MatchScreen>(); }},
    };
    return screens;
}

engine::Ref<engine::Node> Build(const std::string& name, engine::Node& parent) {
    auto& loader = Zorn::Core::AssetLoader::Installed();
    const auto made = Zorn::Core::AssetLoader::Instantiate(loader.LoadAsset(name), &parent);
    if (!made) throw runtime::IoError("The content has no template \"" + name + "\".");
    return made;
}

engine::Node& Part(engine::Node& root, const std::string& path) {
    const auto part = root.Find(path);
    if (!part) throw runtime::IoError("The template " + root.Name() + " has no \"" + path + "\".");
    return *part;
}

std::shared_ptr<engine::Material> Paint(const engine::Color& color, std::string_view shader) {
    auto material = engine::Material::Of(shader);
    material->SetColor("_Color", color);
    return material;
}

runtime::Task<> ClickOn(const engine::Node& widget) {
    // A widget made in this frame has its place only once the interface has been laid out.
    co_await engine::NextFrame();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle.
    const auto corners = widget.GetComponent<engine::UiRect>()->WorldCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) / 2.0F;
    const auto* canvas = engine::Canvas::Around(widget);
    const auto* camera = canvas ? canvas->EventCamera() : nullptr;
    // Without an event camera, the widget's world position is taken as the screen position.
    const engine::Vector2 point = camera ? camera->WorldToScreenPoint(middle) : engine::Vector2(middle);

    // The pointer arrives a frame before the press, and press and release fall in separate frames;
    // the last wait lets the click take effect before the caller looks.
    engine::input::Post(engine::MouseMoved{point});
    co_await engine::NextFrame();
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, true});
    co_await engine::NextFrame();
    engine::input::Post(engine::MouseButtonChanged{engine::MouseButton::Left, false});
    co_await engine::NextFrame();
}

// Await the call in the statement that makes it: `what` is a reference, and a string made from a
// literal lasts only that long.
runtime::Task<> Expect(std::function<bool()> done, const std::string& what, float seconds) {
    const double until = engine::Time::RealTime() + seconds;
    // The condition is tested before the clock, so one that already holds returns without waiting
    // a frame.
    while (!done()) {
        if (engine::Time::RealTime() > until) throw runtime::InvalidOperationError(what + " did not happen.");
        co_await engine::NextFrame();
    }
}

}  // namespace Demo
