#pragma once

#include <cstdint>
#include <memory>

#include "boot/services/common/callback_base.h"
#include "core/containers/dict.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_events.h"

namespace Game {

enum class PlayerInputType : std::int32_t {
    Unknow = -1,
    PointerClick = 0,
    PointerDown = 1,
    PointerUp = 2,
    PointerDrag = 3,
    PointerBeginDrag = 4,
    PointerEndDrag = 5,
};

/// The callbacks of one owner for one kind of pointer event. They are told the event's pointer data.
class WorldInputSystemCallback : public CallbackBase<engine::PointerEvent*> {
public:
    WorldInputSystemCallback(Callback callback, CallbackHasReturn callbackHasReturn, const void* owner)
        : CallbackBase(owner, std::move(callback), std::move(callbackHasReturn)) {}
};

/// Hands the pointer events of its node to callbacks registered by kind and registration id. Holders that have used
/// up their callbacks leave after the event that used them up. Main thread only.
class InputReceiverButton : public engine::Component,
                            public engine::PointerClickHandler,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::DragHandler,
                            public engine::BeginDragHandler,
                            public engine::EndDragHandler {
public:
    using Holder = std::shared_ptr<WorldInputSystemCallback>;
    using Holders = std::shared_ptr<Zorn::Core::Dict<std::int32_t, Holder>>;

    static void Describe(runtime::TypeBuilder<InputReceiverButton>& type);

    /// Adds the callbacks to the holder of `registId`, or makes one. Without an owner or without any callback it logs
    /// an error and registers nothing.
    void RegistNormalCallback(PlayerInputType type, std::int32_t registId, const void* owner,
                              const WorldInputSystemCallback::Callback& callback,
                              const WorldInputSystemCallback::CallbackHasReturn& callbackHasReturn);

    /// Replaces every holder of the kind by one with these callbacks.
    void RegistTypeUniqueCallback(PlayerInputType type, const void* owner,
                                  const WorldInputSystemCallback::Callback& callback,
                                  const WorldInputSystemCallback::CallbackHasReturn& callbackHasReturn);

    void UnRegistTypeAllCallbackByRegistID(PlayerInputType type, std::int32_t registId);
    void UnRegistAllCallback();

    /// Does nothing; the scripts may call it.
    void UnRegistNormalCallbackByRegistID(PlayerInputType, std::int32_t, const WorldInputSystemCallback::Callback&,
                                          const WorldInputSystemCallback::CallbackHasReturn&) {}

    void OnPointerClick(engine::PointerEvent& event) override { Dispatch(PlayerInputType::PointerClick, event); }
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override { Dispatch(PlayerInputType::PointerUp, event); }
    void OnDrag(engine::PointerEvent& event) override { Dispatch(PlayerInputType::PointerDrag, event); }
    void OnBeginDrag(engine::PointerEvent& event) override { Dispatch(PlayerInputType::PointerBeginDrag, event); }
    void OnEndDrag(engine::PointerEvent& event) override { Dispatch(PlayerInputType::PointerEndDrag, event); }

    /// Milliseconds; kept for the scripts, as no long press is reported.
    [[nodiscard]] float LongPressTriggerThreshold() const { return m_LongPressTriggerThreshold; }
    [[nodiscard]] Zorn::Core::Dict<PlayerInputType, Holders>& AllListeners();
    [[nodiscard]] bool IsPress() const { return m_IsPress; }

    float m_LongPressTriggerThreshold = 1500;

private:
    void Dispatch(PlayerInputType type, engine::PointerEvent& event);
    [[nodiscard]] Holders& ListenersOf(PlayerInputType type);

    std::unique_ptr<Zorn::Core::Dict<PlayerInputType, Holders>> m_AllListeners;
    bool m_IsPress = false;
};

}  // namespace Game
