#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "boot/services/fsm/fsm.h"
#include "core/base/singleton_mono.h"
#include "runtime/slot_map.h"

namespace Game::Fsm {

/// Holds every state machine by its owner's class and its name, and ticks them once a frame with scaled and unscaled
/// frame time. A machine joins only once all its states have initialised. Main thread only.
class FsmManager final : public Zorn::Core::SingletonMono<FsmManager> {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(m_Fsms.size()); }

    /// The forms with a type throw ArgumentError "Owner type is invalid." for null.
    template <class T>
    [[nodiscard]] bool HasFsm(std::string name = {}) const {
        return m_Fsms.Find(TypeNamePair(&typeid(T), std::move(name))) != nullptr;
    }
    [[nodiscard]] bool HasFsm(const std::type_info* ownerType, std::string name = {}) const;

    /// Null if there is none; throws CastError if the machine under that key has another owner type.
    template <class T>
    [[nodiscard]] std::shared_ptr<IFsm<T>> GetFsm(std::string name = {}) const {
        auto fsm = GetFsm(&typeid(T), std::move(name));
        if (!fsm) return nullptr;
        auto typed = std::dynamic_pointer_cast<IFsm<T>>(fsm);
        if (!typed) throw runtime::CastError("The machine is no " + runtime::FullTypeName<IFsm<T>>() + ".");
        return typed;
    }
    [[nodiscard]] std::shared_ptr<FsmBase> GetFsm(const std::type_info* ownerType, std::string name = {}) const;

    [[nodiscard]] std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const;

    /// Clears `results` and fills it; throws ArgumentError "Results is invalid." for null.
    void GetAllFsms(std::vector<std::shared_ptr<FsmBase>>* results) const;

    /// Ends with the machine once every state has initialised, and registers it only then. Fails with ArgumentError
    /// "Already exist FSM '{0}'." if the key is taken, and with whatever Fsm::Create fails with.
    template <class T>
    static runtime::Task<std::shared_ptr<IFsm<T>>> CreateFsm(std::string name, T* owner, FsmStates<T> states) {
        Instance().CheckFree(TypeNamePair(&typeid(T), name));
        std::shared_ptr<IFsm<T>> fsm = co_await Fsm<T>::Create(std::move(name), owner, std::move(states));
        Instance().Register(fsm);
        co_return fsm;
    }
    template <class T>
    static runtime::Task<std::shared_ptr<IFsm<T>>> CreateFsm(T* owner, FsmStates<T> states) {
        return CreateFsm(std::string(), owner, std::move(states));
    }

    /// The same at once, without waiting for the states' OnInit.
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsmNow(std::string name, T* owner, FsmStates<T> states) {
        CheckFree(TypeNamePair(&typeid(T), name));
        std::shared_ptr<IFsm<T>> fsm = Fsm<T>::CreateNow(std::move(name), owner, std::move(states));
        Register(fsm);
        return fsm;
    }
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsmNow(T* owner, FsmStates<T> states) {
        return CreateFsmNow(std::string(), owner, std::move(states));
    }

    /// Only the table's entry goes: nothing of the machine or its states runs. False if there was none.
    template <class T>
    bool DestroyFsm(std::string name = {}) {
        return InternalDestroyFsm(TypeNamePair(&typeid(T), std::move(name)));
    }
    bool DestroyFsm(const std::type_info* ownerType, std::string name = {});

    /// Throws ArgumentError "FSM is invalid." for null.
    template <class T>
    bool DestroyFsm(const IFsm<T>* fsm) {
        if (fsm == nullptr) detail::ThrowArgument("FSM is invalid.");
        return InternalDestroyFsm(TypeNamePair(&typeid(T), fsm->Name()));
    }
    bool DestroyFsm(const FsmBase* fsm);

    /// Forgets every machine without clearing any.
    void Shutdown();

private:
    void OnFrame() override;

    void CheckFree(const TypeNamePair& key) const;
    void Register(std::shared_ptr<FsmBase> fsm);
    bool InternalDestroyFsm(const TypeNamePair& key);

    runtime::SlotMap<TypeNamePair, std::shared_ptr<FsmBase>> m_Fsms;

    /// The table as it stood at the start of the tick, so that states may create and destroy machines meanwhile.
    std::vector<std::shared_ptr<FsmBase>> m_TempFsms;
};

}  // namespace Game::Fsm
