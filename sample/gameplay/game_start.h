#pragma once

#include <memory>
#include <string>

#include "engine/loop/routine.h"
#include "engine/scene/component.h"
#include "screen.h"

namespace Demo {

/// The start object's one component, which the host creates when it hands over. It hides the loading screen, starts
/// the services that the game itself starts (quality, effects, badges, atlases, toasts, caches), and opens the menu;
/// or, when the command line names a screen with "--screen NAME", plays that screen through and ends the program:
/// with 0 if the screen did its job, else with 1.
class GameStart : public engine::Component {
public:
    /// Closes what is open, and opens the screen of that name; the menu's name is "menu".
    void Show(const std::string& name);

    [[nodiscard]] static engine::Ref<GameStart> Instance() { return sInstance; }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static engine::Routine Begin(engine::Ref<GameStart> self, std::string named);
    static runtime::Task<> PlayThenQuit(engine::Ref<GameStart> self, std::string name);
    void AddBackButton();

    std::unique_ptr<Screen> mScreen;
    engine::Ref<engine::Node> mRoot;
    static inline engine::Ref<GameStart> sInstance;
};

}  // namespace Demo
