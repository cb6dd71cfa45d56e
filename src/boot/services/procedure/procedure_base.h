#pragma once

#include "boot/services/fsm/fsm.h"

namespace Game::Procedure {

class ProcedureManager;

using ProcedureOwner = Fsm::IFsm<ProcedureManager>;

/// The base of the boot's steps, which are the states of the procedure machine. It adds nothing to a state; a step
/// overrides what it needs.
class ProcedureBase : public Fsm::FsmState<ProcedureManager> {
protected:
    runtime::Task<> OnInit(ProcedureOwner& procedureOwner) override { co_await FsmState::OnInit(procedureOwner); }
    void OnEnter(ProcedureOwner& procedureOwner) override { FsmState::OnEnter(procedureOwner); }
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override {
        FsmState::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    }
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override {
        FsmState::OnLeave(procedureOwner, isShutdown);
    }
    void OnDestroy(ProcedureOwner& procedureOwner) override { FsmState::OnDestroy(procedureOwner); }
};

}  // namespace Game::Procedure
