#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "runtime/task.h"

namespace engine {
class Material;
}

namespace Demo {

/// One of the sample's screens. It builds itself under a node and goes with it. When the command line names it, it is
/// played through as a person would; that fails if the screen did not do its job.
class Screen {
public:
    virtual ~Screen() = default;

    /// What the menu shows for it.
    [[nodiscard]] virtual std::string Title() const = 0;

    virtual void Open(engine::Node& root) = 0;

    /// Undoes what outlives the screen's nodes, when the user leaves it for another.
    virtual void Close() {}

    /// From its opening to its end, one frame at least.
    virtual runtime::Task<> PlayThrough() = 0;
};

struct ScreenEntry {
    std::string name;
    std::function<std::unique_ptr<Screen>()> make;
};

/// The screens, in the menu's order.
[[nodiscard]] const std::vector<ScreenEntry>& Screens();

/// The content's template of that name, as a new node under `parent`.
engine::Ref<engine::Node> Build(const std::string& name, engine::Node& parent);

/// The node at that path below `root`; fails if the template lacks it.
[[nodiscard]] engine::Node& Part(engine::Node& root, const std::string& path);

/// A new material of the shader, in one colour.
[[nodiscard]] std::shared_ptr<engine::Material> Paint(const engine::Color& color,
                                                      std::string_view shader = engine::shaders::kLit);

/// Moves the mouse to the middle of a widget and clicks it, a frame for each step, as a person would.
runtime::Task<> ClickOn(const engine::Node& widget);

/// Waits frame by frame until `done` holds; fails after `seconds` of real time with `what` did not happen.
runtime::Task<> Expect(std::function<bool()> done, const std::string& what, float seconds = 5);

}  // namespace Demo
