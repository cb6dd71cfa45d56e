#pragma once

#include "core/utility/log.h"
#include "runtime/delegate.h"

namespace Game {

/// The callbacks of one owner for one kind of event: plain ones, and predicates that leave once they return true. A
/// holder made with a predicate is in predicate mode for good, and disposes itself once its predicates are used up.
/// Owners are compared by address and never followed. Main thread only; misuse is logged.
template <class T>
class CallbackBase {
public:
    using Callback = runtime::Delegate<void(T)>;
    using CallbackHasReturn = runtime::Delegate<bool(T)>;

    CallbackBase(const void* owner, Callback callback, CallbackHasReturn callbackHasReturn)
        : m_CallbackHasReturn(std::move(callbackHasReturn)),
          m_Callback(std::move(callback)),
          m_owner(owner),
          m_isEnableHasReturn(static_cast<bool>(m_CallbackHasReturn)) {}
    virtual ~CallbackBase() = default;

    /// Only the holder's owner may add while the holder is valid; after Dispose the first to add becomes the owner.
    /// Unless `allowSameCallback`, a callback that is there already is there once afterwards.
    void AddCallbackBase(const void* owner, const Callback& callback, const CallbackHasReturn& callbackHasReturn,
                         bool allowSameCallback) {
        using Zorn::Core::Utility::Log::PrintError;
        if (owner == nullptr) {
            PrintError(runtime::Value("添加时间的监听者不可以为空！"));
            return;
        }
        if (owner != m_owner) {
            if (IsValidDelegate()) {
                PrintError(runtime::Value(
                    "添加额外的回调事件失败！对相同callbackID添加新的回调事件，必须保持持有者完全相同！"));
                return;
            }
            m_owner = owner;
        }
        if (!allowSameCallback) {
            if (m_Callback.Contains(callback)) m_Callback -= callback;
            if (m_CallbackHasReturn.Contains(callbackHasReturn)) m_CallbackHasReturn -= callbackHasReturn;
        }
        m_Callback += callback;
        m_CallbackHasReturn += callbackHasReturn;
    }

    /// Takes the last occurrence of each away; the owner stays, even with nothing left.
    void RemoveCallbackBase(const void* owner, const Callback& callback, const CallbackHasReturn& callbackHasReturn) {
        using Zorn::Core::Utility::Log::PrintError;
        if (owner == nullptr || m_owner == nullptr) {
            PrintError(runtime::Value("添加事件的持有者或者事件原持有者为空！删除事件失败"));
            return;
        }
        if (owner != m_owner) {
            PrintError(runtime::Value("删除事件失败！删除事件的持有者与事件原持有者不同"));
            return;
        }
        m_Callback -= callback;
        m_CallbackHasReturn -= callbackHasReturn;
    }

    void DefaultPolicyInvokeCallback(T param) {
        if (m_isEnableHasReturn) {
            InvokeHasReturnCallback(std::move(param));
        } else {
            InvokeCallback(std::move(param));
        }
    }

    /// In the order of adding; an invalid holder disposes itself instead.
    void InvokeCallback(T param) {
        if (!IsValidDelegate()) {
            Dispose();
            return;
        }
        const auto callbacks = m_Callback;
        if (callbacks) callbacks(param);
    }

    /// Each predicate that returns true leaves. With none left, or without an owner, the holder disposes itself.
    void InvokeHasReturnCallback(T param) {
        if (!IsValidDelegate() || !m_CallbackHasReturn) {
            Dispose();
            return;
        }
        for (const auto& predicate : m_CallbackHasReturn.Split()) {
            if (predicate(param)) m_CallbackHasReturn -= predicate;
        }
    }

    /// Drops every callback and the owner: the holder is invalid from now on.
    void Dispose() {
        m_Callback = nullptr;
        m_CallbackHasReturn = nullptr;
        m_owner = nullptr;
    }

    [[nodiscard]] bool IsValidDelegate() const { return m_owner != nullptr; }

private:
    CallbackHasReturn m_CallbackHasReturn;
    Callback m_Callback;
    const void* m_owner;
    bool m_isEnableHasReturn;
};

}  // namespace Game
