#include "boot/services/procedure/procedure_manager.h"

#include "boot/services/fsm/fsm_manager.h"

namespace Game::Procedure {

runtime::Task<> ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    Fsm::FsmStates<ProcedureManager> states;
    for (auto& procedure : procedures) states.push_back(std::move(procedure));
    m_ProcedureFsm = co_await Fsm::FsmManager::CreateFsm(this, std::move(states));
}

void ProcedureManager::Shutdown() {
    if (m_ProcedureFsm) Fsm::FsmManager::Instance().DestroyFsm(m_ProcedureFsm.get());
}

Fsm::IFsm<ProcedureManager>& ProcedureManager::Machine() const {
    if (!m_ProcedureFsm) throw runtime::InvalidOperationError("You must initialize procedure first.");
    return *m_ProcedureFsm;
}

}  // namespace Game::Procedure
