#include "boot/services/fsm/fsm_manager.h"

#include "engine/loop/time.h"

namespace Game::Fsm {
namespace {

TypeNamePair OwnerKey(const std::type_info* ownerType, std::string name) {
    if (ownerType == nullptr) detail::ThrowArgument("Owner type is invalid.");
    return TypeNamePair(ownerType, std::move(name));
}

}  // namespace

namespace detail {

void ThrowArgument(std::string_view text) { throw runtime::ArgumentError(std::string(text)); }

void CheckDataName(std::string_view name) {
    if (name.empty()) ThrowArgument("Data name is invalid.");
}

}  // namespace detail

TypeNamePair::TypeNamePair(const std::type_info* type, std::string name) : mType(type), mName(std::move(name)) {
    if (type == nullptr) detail::ThrowArgument("Type is invalid.");
}

std::string TypeNamePair::ToString() const {
    const auto type = runtime::FullTypeName(*mType);
    return mName.empty() ? type : runtime::Format("{0}.{1}", type, mName);
}

bool FsmManager::HasFsm(const std::type_info* ownerType, std::string name) const {
    return m_Fsms.Find(OwnerKey(ownerType, std::move(name))) != nullptr;
}

std::shared_ptr<FsmBase> FsmManager::GetFsm(const std::type_info* ownerType, std::string name) const {
    const auto* fsm = m_Fsms.Find(OwnerKey(ownerType, std::move(name)));
    return fsm ? *fsm : nullptr;
}

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
    std::vector<std::shared_ptr<FsmBase>> fsms;
    GetAllFsms(&fsms);
    return fsms;
}

void FsmManager::GetAllFsms(std::vector<std::shared_ptr<FsmBase>>* results) const {
    if (results == nullptr) detail::ThrowArgument("Results is invalid.");
    results->clear();
    for (const auto& [key, fsm] : m_Fsms) results->push_back(fsm);
}

bool FsmManager::DestroyFsm(const std::type_info* ownerType, std::string name) {
    return InternalDestroyFsm(OwnerKey(ownerType, std::move(name)));
}

bool FsmManager::DestroyFsm(const FsmBase* fsm) {
    if (fsm == nullptr) detail::ThrowArgument("FSM is invalid.");
    return InternalDestroyFsm(fsm->Key());
}

void FsmManager::Shutdown() {
    m_Fsms = {};
    m_TempFsms.clear();
}

void FsmManager::OnFrame() {
    const float elapse = engine::Time::Delta();
    const float realElapse = engine::Time::UnscaledDelta();
    m_TempFsms.clear();
    for (const auto& [key, fsm] : m_Fsms) m_TempFsms.push_back(fsm);
    // One machine's failure is its own: the others still get their tick.
    for (const auto& fsm : m_TempFsms) runtime::Guarded([&] { fsm->Update(elapse, realElapse); });
}

void FsmManager::CheckFree(const TypeNamePair& key) const {
    if (m_Fsms.Find(key) != nullptr) detail::ThrowArgument(runtime::Format("Already exist FSM '{0}'.", key.ToString()));
}

void FsmManager::Register(std::shared_ptr<FsmBase> fsm) {
    auto key = fsm->Key();
    CheckFree(key);
    m_Fsms.Add(std::move(key), std::move(fsm));
}

bool FsmManager::InternalDestroyFsm(const TypeNamePair& key) { return m_Fsms.Remove(key); }

}  // namespace Game::Fsm
