#pragma once

#include <memory>
#include <string>

#include "boot/services/procedure/procedure_manager.h"
#include "engine/scene/component.h"
#include "runtime/delegate.h"
#include "runtime/task.h"

namespace runtime {
template <class T>
class TypeBuilder;
}

namespace Game {

/// Starts the application. Before the first scene, its load hook sets the pace and the screen, and prepares the
/// paths, the plug-in bridge, the device's tier, the resolution and the event bus. When the first scene creates the
/// component, it shows the loading screen, starts statistics, reads the endpoints, and runs the boot's procedures.
/// Main thread only.
class Init : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<Init>& type);

    /// The load hook; it runs once per process.
    static void Initialize();

    /// Builds the procedure machine, and starts its first procedure once all three are initialised.
    static runtime::Task<> StartProcedure();

    /// Draws at a resolution that fits 1920 by 1080, less on weaker devices, and sets the quality level.
    static void FitDynamicResolution();

    /// For the scene file; nothing reads it.
    std::string HotfixModule;

    /// Each time the boot stops on an error, with the error; for a program that has nobody to watch it.
    static inline runtime::Delegate<void(const std::exception_ptr&)> onBootFailed;

    /// Runs a step of the boot that nobody awaits. What it throws is logged and passed to onBootFailed.
    static void RunDetached(runtime::Task<> step);

    [[nodiscard]] static float CurScale() { return m_CurScale; }

protected:
    void OnCreated() override;

private:
    static runtime::Task<> Boot();
    static runtime::Task<> Watch(runtime::Task<> step);

    static inline std::unique_ptr<Procedure::ProcedureManager> m_ProcedureFsm;
    static inline float m_CurScale = 1;
};

}  // namespace Game
