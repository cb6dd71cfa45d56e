#pragma once

#include <memory>
#include <vector>

#include "boot/services/procedure/procedure_base.h"

namespace Game::Procedure {

/// Runs the boot's steps as one state machine, which FsmManager ticks. Its owner keeps it for as long as the machine
/// runs. Main thread only.
///
/// Everything but Initialize and Shutdown throws InvalidOperationError "You must initialize procedure first." until
/// Initialize has ended.
class ProcedureManager {
public:
    /// Ends once every procedure's OnInit has; fails with the machine's creation.
    runtime::Task<> Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);

    template <class T>
    void StartProcedure() {
        Machine().template Start<T>();
    }
    void StartProcedure(const runtime::Type* procedureType) { Machine().Start(procedureType); }

    template <class T>
    [[nodiscard]] bool HasProcedure() const {
        return Machine().template HasState<T>();
    }
    [[nodiscard]] bool HasProcedure(const runtime::Type* procedureType) const {
        return Machine().HasState(procedureType);
    }

    template <class T>
    [[nodiscard]] T* GetProcedure() const {
        return Machine().template GetState<T>();
    }
    [[nodiscard]] ProcedureBase* GetProcedure(const runtime::Type* procedureType) const {
        return static_cast<ProcedureBase*>(Machine().GetState(procedureType));
    }

    [[nodiscard]] ProcedureBase* CurrentProcedure() const {
        return static_cast<ProcedureBase*>(Machine().CurrentState());
    }

    /// The machine is ticked by FsmManager; this does nothing.
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    /// Takes the machine out of FsmManager.
    void Shutdown();

private:
    [[nodiscard]] Fsm::IFsm<ProcedureManager>& Machine() const;

    std::shared_ptr<Fsm::IFsm<ProcedureManager>> m_ProcedureFsm;
};

}  // namespace Game::Procedure
