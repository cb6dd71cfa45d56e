#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "boot/services/fsm/type_name_pair.h"
#include "core/containers/dict.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/task.h"
#include "runtime/type_name.h"
#include "runtime/types.h"
#include "runtime/value.h"

/// A finite-state machine whose states are objects, one per class, owned by the machine. Main thread only.
///
/// Misuse throws ArgumentError with a fixed text, and CastError where a type does not match. The machine owns its
/// states; they hold no pointer back to it, since every state operation is given the machine.
namespace Game::Fsm {

template <class T>
class IFsm;
template <class T>
class Fsm;

/// What the manager knows of every machine, whatever its owner.
class FsmBase {
public:
    FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;
    virtual ~FsmBase() = default;

    [[nodiscard]] const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    [[nodiscard]] virtual const std::type_info& OwnerType() const = 0;

    /// The owner's class and the name: where the manager keeps the machine.
    [[nodiscard]] TypeNamePair Key() const { return TypeNamePair(&OwnerType(), mName); }

    /// One frame's tick, from the manager.
    virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

private:
    std::string mName;
};

/// The base of every state of a machine owned by a `T`. Its steps are for the machine and for subclasses only.
template <class T>
class FsmState {
public:
    FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;
    virtual ~FsmState() = default;

protected:
    friend Fsm<T>;

    /// Once, when the machine is made; a machine made with Fsm::Create waits for it before the next state's.
    virtual runtime::Task<> OnInit(IFsm<T>& /*fsm*/) { co_return; }
    virtual void OnEnter(IFsm<T>& /*fsm*/) {}
    virtual void OnUpdate(IFsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(IFsm<T>& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(IFsm<T>& /*fsm*/) {}

    /// The only way to move a machine on. What the change throws is logged, not passed on: see Fsm::ChangeState.
    /// Throws ArgumentError for a null machine or an invalid type, CastError for a machine that is no Fsm<T>.
    void ChangeState(IFsm<T>* fsm, const runtime::Type* stateType);

    template <class TState>
    void ChangeState(IFsm<T>* fsm);
};

namespace detail {

[[noreturn]] void ThrowArgument(std::string_view text);

/// A state type of the registry must be given, and must be a state of machines owned by `T`.
template <class T>
const std::type_info& CheckStateType(const runtime::Type* stateType) {
    if (stateType == nullptr) ThrowArgument("State type is invalid.");
    if (!stateType->IsA(typeid(FsmState<T>)))
        ThrowArgument(runtime::Format("State type '{0}' is invalid.", stateType->FullName()));
    return stateType->Id();
}

void CheckDataName(std::string_view name);

}  // namespace detail

/// A machine as its states and its users see it.
template <class T>
class IFsm : public FsmBase {
public:
    [[nodiscard]] virtual T* Owner() const = 0;

    /// Null while the machine does not run.
    [[nodiscard]] virtual FsmState<T>* CurrentState() const = 0;

    /// Enters the first state. The generic form does not check its type argument.
    virtual void Start(const runtime::Type* stateType) = 0;
    template <class TState>
    void Start() {
        StartIn(typeid(TState));
    }

    [[nodiscard]] virtual bool HasState(const runtime::Type* stateType) const = 0;
    template <class TState>
    [[nodiscard]] bool HasState() const {
        return Find(typeid(TState)) != nullptr;
    }

    /// Null if the machine has no state of that class.
    [[nodiscard]] virtual FsmState<T>* GetState(const runtime::Type* stateType) const = 0;

    /// Throws CastError if the state kept under that class is no `TState`.
    template <class TState>
    [[nodiscard]] TState* GetState() const {
        auto* state = Find(typeid(TState));
        if (state == nullptr) return nullptr;
        auto* typed = dynamic_cast<TState*>(state);
        if (typed == nullptr) throw runtime::CastError("The state is no " + runtime::FullTypeName<TState>() + ".");
        return typed;
    }

    /// In the order of the state table.
    [[nodiscard]] virtual std::vector<FsmState<T>*> GetAllStates() const = 0;

    /// Clears `results` and fills it; throws ArgumentError "Results is invalid." for null.
    virtual void GetAllStates(std::vector<FsmState<T>*>* results) const = 0;

    /// A null or empty name throws ArgumentError "Data name is invalid." in each of these.
    [[nodiscard]] virtual bool HasData(std::string_view name) const = 0;
    [[nodiscard]] virtual runtime::Value GetData(std::string_view name) const = 0;
    virtual void SetData(std::string_view name, runtime::Value data) = 0;
    virtual bool RemoveData(std::string_view name) = 0;

    /// Nothing for a missing value; throws CastError for a value of another type.
    template <class TData>
    [[nodiscard]] std::optional<TData> GetData(std::string_view name) const {
        const auto data = GetData(name);
        if (data.IsNull()) return std::nullopt;
        return data.template As<TData>();
    }

    template <class TData>
    void SetData(std::string_view name, TData data) {
        SetData(name, runtime::Value(std::move(data)));
    }

protected:
    virtual void StartIn(const std::type_info& stateType) = 0;
    [[nodiscard]] virtual FsmState<T>* Find(const std::type_info& stateType) const = 0;
};

template <class T>
using FsmStates = std::vector<std::unique_ptr<FsmState<T>>>;

/// The machine. It runs exactly while it has a current state.
template <class T>
class Fsm final : public IFsm<T> {
    struct Passkey {};

public:
    /// Waits for each state's OnInit in turn, and ends with the filled machine, or with the first error.
    /// Throws ArgumentError for a null owner, for no states or a null one, and for two states of one class.
    static runtime::Task<std::shared_ptr<Fsm>> Create(std::string name, T* owner, FsmStates<T> states) {
        auto fsm = Prepare(std::move(name), owner, states);
        for (auto& state : states) co_await fsm->Adopt(std::move(state));
        co_return fsm;
    }

    /// The same at once: each OnInit has only run to its first wait.
    static std::shared_ptr<Fsm> CreateNow(std::string name, T* owner, FsmStates<T> states) {
        auto fsm = Prepare(std::move(name), owner, states);
        for (auto& state : states) {
            // What an OnInit throws after its first wait reaches nobody but the log.
            [[maybe_unused]] auto init = fsm->Adopt(std::move(state));
            if (init.Status() == runtime::TaskStatus::Faulted) init.Result();
        }
        return fsm;
    }

    explicit Fsm(Passkey /*key*/) {}

    [[nodiscard]] const std::type_info& OwnerType() const override { return typeid(T); }
    [[nodiscard]] T* Owner() const override { return m_Owner; }
    [[nodiscard]] FsmState<T>* CurrentState() const override { return m_CurrentState; }

    [[nodiscard]] bool IsDestroyed() const { return mIsDestroyed; }
    [[nodiscard]] bool IsRunning() const { return m_CurrentState != nullptr; }
    [[nodiscard]] float CurrentStateTime() const { return mCurrentStateTime; }
    [[nodiscard]] int FsmStateCount() const { return m_States.Count(); }
    [[nodiscard]] std::string FullName() const { return this->Key().ToString(); }

    /// Empty while the machine does not run.
    [[nodiscard]] std::string CurrentStateName() const {
        return m_CurrentState ? runtime::FullTypeName(typeid(*m_CurrentState)) : std::string();
    }

    void Start(const runtime::Type* stateType) override {
        if (IsRunning()) detail::ThrowArgument("FSM is running, can not start again.");
        StartIn(detail::CheckStateType<T>(stateType));
    }

    [[nodiscard]] bool HasState(const runtime::Type* stateType) const override {
        return Find(detail::CheckStateType<T>(stateType)) != nullptr;
    }

    [[nodiscard]] FsmState<T>* GetState(const runtime::Type* stateType) const override {
        return Find(detail::CheckStateType<T>(stateType));
    }

    [[nodiscard]] std::vector<FsmState<T>*> GetAllStates() const override {
        std::vector<FsmState<T>*> states;
        GetAllStates(&states);
        return states;
    }

    void GetAllStates(std::vector<FsmState<T>*>* results) const override {
        if (results == nullptr) detail::ThrowArgument("Results is invalid.");
        results->clear();
        for (const auto& [type, state] : m_States.Collection) results->push_back(state.get());
    }

    [[nodiscard]] bool HasData(std::string_view name) const override {
        detail::CheckDataName(name);
        return m_Datas && m_Datas->Find(name) != nullptr;
    }

    [[nodiscard]] runtime::Value GetData(std::string_view name) const override {
        detail::CheckDataName(name);
        const auto* data = m_Datas ? m_Datas->Find(name) : nullptr;
        return data ? *data : runtime::Value();
    }

    void SetData(std::string_view name, runtime::Value data) override {
        detail::CheckDataName(name);
        if (!m_Datas) m_Datas.emplace();
        m_Datas->Set(name, std::move(data));
    }

    bool RemoveData(std::string_view name) override {
        detail::CheckDataName(name);
        return m_Datas && m_Datas->Remove(name);
    }

    using IFsm<T>::GetData;
    using IFsm<T>::GetState;
    using IFsm<T>::HasState;
    using IFsm<T>::SetData;
    using IFsm<T>::Start;

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (m_CurrentState == nullptr) return;
        mCurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    /// Leaves the current state for good, destroys every state and empties the machine, which cannot be used again.
    void Clear() {
        if (m_CurrentState) m_CurrentState->OnLeave(*this, true);
        for (const auto& [type, state] : m_States.Collection) state->OnDestroy(*this);
        this->SetName({});
        m_Owner = nullptr;
        // A state may clear its own machine from one of its steps, which then goes on running: the states live on
        // until the machine goes.
        for (const auto& [type, state] : m_States.Collection) mCleared.push_back(state);
        Zorn::Core::DictExpand::Clear(m_States);
        m_Datas.reset();
        m_CurrentState = nullptr;
        mCurrentStateTime = 0;
        mIsDestroyed = true;
    }

protected:
    void StartIn(const std::type_info& stateType) override {
        if (IsRunning()) detail::ThrowArgument("FSM is running, can not start again.");
        auto* state = Find(stateType);
        if (state == nullptr) {
            detail::ThrowArgument(runtime::Format("FSM '{0}' can not start state '{1}' which is not exist.", FullName(),
                                                  runtime::FullTypeName(stateType)));
        }
        mCurrentStateTime = 0;
        m_CurrentState = state;
        state->OnEnter(*this);
    }

    [[nodiscard]] FsmState<T>* Find(const std::type_info& stateType) const override {
        const auto* state = m_States.Collection.Find(std::type_index(stateType));
        return state ? state->get() : nullptr;
    }

private:
    friend FsmState<T>;

    static std::shared_ptr<Fsm> Prepare(std::string name, T* owner, const FsmStates<T>& states) {
        if (owner == nullptr) detail::ThrowArgument("FSM owner is invalid.");
        if (states.empty()) detail::ThrowArgument("FSM states is invalid.");
        auto fsm = std::make_shared<Fsm>(Passkey());
        fsm->SetName(std::move(name));
        fsm->m_Owner = owner;
        fsm->mIsDestroyed = false;
        return fsm;
    }

    runtime::Task<> Adopt(std::unique_ptr<FsmState<T>> state) {
        if (!state) detail::ThrowArgument("FSM states is invalid.");
        const std::type_index type(typeid(*state));
        if (Zorn::Core::DictExpand::ContainsKey(m_States, type)) {
            detail::ThrowArgument(runtime::Format("FSM '{0}' state '{1}' is already exist.", FullName(),
                                                  runtime::FullTypeName(typeid(*state))));
        }
        auto* added = state.get();
        m_States.Add(type, std::shared_ptr<FsmState<T>>(std::move(state)));
        return added->OnInit(*this);
    }

    /// Nothing of this reaches the state that asked for it: an error is logged, and leaves the old state current if
    /// OnLeave threw, the new one if OnEnter did. Changing to the current state leaves and enters it again.
    void ChangeState(const std::type_info& stateType) noexcept {
        runtime::Guarded([&] {
            if (m_CurrentState == nullptr) detail::ThrowArgument("Current state is invalid.");
            auto* target = Find(stateType);
            if (target == nullptr) {
                detail::ThrowArgument(runtime::Format("FSM '{0}' can not change state to '{1}' which is not exist.",
                                                      FullName(), runtime::FullTypeName(stateType)));
            }
            m_CurrentState->OnLeave(*this, false);
            mCurrentStateTime = 0;
            m_CurrentState = target;
            target->OnEnter(*this);
        });
    }

    /// Shared with nobody: Dict asks for copyable values.
    Zorn::Core::Dict<std::type_index, std::shared_ptr<FsmState<T>>> m_States;
    FsmState<T>* m_CurrentState = nullptr;
    std::optional<runtime::SlotMap<std::string, runtime::Value>> m_Datas;
    T* m_Owner = nullptr;
    std::vector<std::shared_ptr<FsmState<T>>> mCleared;
    bool mIsDestroyed = true;
    float mCurrentStateTime = 0;
};

template <class T>
void FsmState<T>::ChangeState(IFsm<T>* fsm, const runtime::Type* stateType) {
    if (fsm == nullptr) detail::ThrowArgument("FSM is invalid.");
    const auto& type = detail::CheckStateType<T>(stateType);
    auto* machine = dynamic_cast<Fsm<T>*>(fsm);
    if (machine == nullptr) throw runtime::CastError("The machine is no " + runtime::FullTypeName<Fsm<T>>() + ".");
    machine->ChangeState(type);
}

template <class T>
template <class TState>
void FsmState<T>::ChangeState(IFsm<T>* fsm) {
    if (fsm == nullptr) detail::ThrowArgument("FSM is invalid.");
    auto* machine = dynamic_cast<Fsm<T>*>(fsm);
    if (machine == nullptr) throw runtime::CastError("The machine is no " + runtime::FullTypeName<Fsm<T>>() + ".");
    machine->ChangeState(typeid(TState));
}

}  // namespace Game::Fsm
