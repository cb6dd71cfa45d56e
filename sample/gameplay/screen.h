#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "runtime/task.h"

namespace Demo {

/// One of the sample's screens. It builds itself under a node and goes with it. When the command line names it, it is
/// played through as a person would; that fails if the screen did not do its job.
class Screen {
public:
    virtual ~Screen() = default;

    /// What the menu shows for it.
    [[nodiscard]] virtual std::string Title() const = 0;

    virtual void Open(engine::Node& root) = 0;

    /// From its opening to its end, one frame at least.
    virtual runtime::Task<> PlayThrough() = 0;
};

struct ScreenEntry {
    std::string name;
    std::function<std::unique_ptr<Screen>()> make;
};

/// The screens, in the menu's order.
[[nodiscard]] const std::vector<ScreenEntry>& Screens();

}  // namespace Demo
