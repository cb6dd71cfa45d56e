#pragma once

#include <string_view>

#include "boot/services/procedure/procedure_base.h"

/// The boot's three steps, in their order: prepare the services and the content system, bring the content up to date,
/// and hand over to the gameplay module. Each is entered once, and the last is kept for the rest of the run, unless the
/// boot stops and the player asks to try again: the update then runs again, and the hand-over after it.
namespace Game::Procedure {

class ProcedureLaunch final : public ProcedureBase {
protected:
    runtime::Task<> OnInit(ProcedureOwner& procedureOwner) override;
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
};

class ProcedureDownLoad final : public ProcedureBase {
public:
    /// Appended to the CDN's base to give the content's.
    static constexpr std::string_view bundlesOSSDir = "/Client/";

protected:
    runtime::Task<> OnInit(ProcedureOwner& procedureOwner) override;
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    static runtime::Task<> CheckContent();
};

class ProcedureMain final : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    static runtime::Task<> HandOver();
};

}  // namespace Game::Procedure
