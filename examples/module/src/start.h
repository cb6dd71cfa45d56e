#pragma once

#include "engine/scene/component.h"
#include "runtime/task.h"

namespace Clicks {

/// The one component of the start object, which the client makes when it hands over: a component of the module,
/// written as any engine component is. It hides the loading screen and opens the module's screen. Given "--clicks N"
/// on the command line, it then clicks the screen's button N times, as a person would, and ends the program: with 0
/// when every click was counted, else with 1.
class Start : public engine::Component {
protected:
    void OnCreated() override;

private:
    static runtime::Task<> ClickThenQuit(engine::Ref<engine::Node> screen, int clicks);
};

}  // namespace Clicks
