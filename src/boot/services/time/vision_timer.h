#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/delegate.h"
#include "runtime/value.h"

namespace Game {

/// Delayed and repeating callbacks in scaled game time. The events live in one class-wide list that a component on
/// the persistent node "Timers" sweeps once a frame, after the frame's updates, visiting at most MaxEventsPerFrame of
/// them. Events that fall due together run newest first; an event scheduled by a callback is first visited in the
/// next frame. Records are pooled: neither scheduling, cancelling nor the sweep allocates once the pool holds enough.
/// Main thread only.
class VisionTimer final : public engine::Component {
public:
    /// A delay or an interval, so that neither can be taken for an iteration count.
    using Seconds = std::chrono::duration<float>;

    /// A callback, and the method name by which CancelAll and the editor know it: "delegate" for an anonymous one.
    template <class Signature>
    struct Named {
        Named() = default;
        Named(std::nullptr_t) {}

        template <class Callable>
            requires std::is_constructible_v<runtime::Delegate<Signature>, Callable>
        Named(Callable callable) : call(std::move(callable)) {}

        template <class Callable>
        Named(std::string method, Callable callable) : call(std::move(callable)), name(std::move(method)) {}

        explicit operator bool() const { return static_cast<bool>(call); }

        runtime::Delegate<Signature> call;
        std::string name = "delegate";
    };
    using Callback = Named<void()>;
    using ArgCallback = Named<void(const runtime::Value&)>;

    /// What an ArgCallback is given; built explicitly, so that it cannot be taken for an iteration count.
    struct Argument {
        explicit Argument(runtime::Value argument) : value(std::move(argument)) {}
        runtime::Value value;
    };

    class Handle;

    /// The pooled record of one scheduling.
    class Event {
    public:
        /// Calls the callback, counts the iteration and sets the next due time; recycles a cancelled or spent event.
        void Execute();

        /// Back to the pool, out of the active list.
        void Recycle();

        /// Out of both lists for good; a handle to it reads as inactive.
        void Destroy();

        static void Error(std::string_view message);

        /// Empty without a callback.
        [[nodiscard]] std::string MethodName() const;

        /// The method name and the argument's text, as in "OnTick(3)"; "(function = null)" without a callback.
        [[nodiscard]] std::string MethodInfo() const;

        // What the sweep reads of every event comes first, so that a visit touches one cache line.
        std::int32_t Id = 0;
        bool Paused = false;
        float DueTime = 0;
        float LifeTime = 0;
        std::int32_t Iterations = 1;
        float Interval = -1;
        float StartTime = 0;
        Callback Function;
        ArgCallback ArgFunction;
        runtime::Value Arguments;

    private:
        friend VisionTimer;

        /// Place in the active list, or -1.
        std::ptrdiff_t mSlot = -1;
    };

    /// A caller's reference to one scheduling. It reads as inactive once that ends, and then never touches the
    /// record again, whoever reuses it. Callers may derive from it.
    class Handle {
    public:
        virtual ~Handle() = default;

        [[nodiscard]] bool Active() const { return m_Event && m_Id != 0 && m_Event->Id == m_Id; }

        [[nodiscard]] bool Paused() const { return Active() && m_Event->Paused; }
        void SetPaused(bool paused);

        /// The id claimed, active or not.
        [[nodiscard]] std::int32_t Id() const { return m_Id; }

        /// 0 cancels the scheduling while the handle is active; another id binds the handle to the active event
        /// that has it, or logs an error and leaves it unbound.
        void SetId(std::int32_t id);

        [[nodiscard]] float TimeOfInitiation() const { return Active() ? m_Event->StartTime : 0; }
        [[nodiscard]] float TimeOfFirstIteration() const { return Active() ? m_FirstDueTime : 0; }
        [[nodiscard]] float TimeOfNextIteration() const { return Active() ? m_Event->DueTime : 0; }
        [[nodiscard]] float TimeUntilNextIteration() const;
        [[nodiscard]] float DurationLeft() const;
        [[nodiscard]] float TimeOfLastIteration() const;

        /// Rounded to milliseconds; computed while inactive too.
        [[nodiscard]] float Delay() const;
        [[nodiscard]] float Interval() const { return Active() ? m_Event->Interval : 0; }
        [[nodiscard]] float DurationTotal() const;

        /// Unpaused time that the event has waited: a stopwatch after VisionTimer::Start.
        [[nodiscard]] float Duration() const { return Active() ? m_Event->LifeTime : 0; }
        [[nodiscard]] std::int32_t IterationsTotal() const { return m_StartIterations; }
        [[nodiscard]] std::int32_t IterationsLeft() const { return Active() ? m_Event->Iterations : 0; }
        [[nodiscard]] std::string MethodName() const { return Active() ? m_Event->MethodName() : std::string(); }
        [[nodiscard]] std::string MethodInfo() const;

        void Cancel() { VisionTimer::Cancel(this); }

        /// Makes the event due now, so that the next sweep that reaches it calls it.
        void Execute();

    private:
        std::shared_ptr<Event> m_Event;
        std::int32_t m_Id = 0;
        std::int32_t m_StartIterations = 1;
        float m_FirstDueTime = 0;
    };

    struct Stats {
        std::int32_t Created = 0;
        std::int32_t Inactive = 0;
        std::int32_t Active = 0;
    };

    static void In(Seconds delay, Callback callback, Handle* timerHandle = nullptr);
    static void In(Seconds delay, Callback callback, std::int32_t iterations, Handle* timerHandle = nullptr);
    static void In(Seconds delay, Callback callback, std::int32_t iterations, Seconds interval,
                   Handle* timerHandle = nullptr);
    static void In(Seconds delay, ArgCallback callback, Argument arguments, Handle* timerHandle = nullptr);
    static void In(Seconds delay, ArgCallback callback, Argument arguments, std::int32_t iterations,
                   Handle* timerHandle = nullptr);
    static void In(Seconds delay, ArgCallback callback, Argument arguments, std::int32_t iterations, Seconds interval,
                   Handle* timerHandle = nullptr);

    /// Makes `timerHandle` a stopwatch: its Duration counts unpaused running time for ten years.
    static void Start(Handle& timerHandle);

    /// Where every form of In ends. An interval of -1 s means the delay; without any callback this logs an error and
    /// schedules nothing.
    static void Schedule(Seconds time, Callback func, ArgCallback argFunc, runtime::Value args, Handle* timerHandle,
                         std::int32_t iterations, Seconds interval);

    static void Cancel(Handle* handle);
    static void CancelAll();
    static void CancelAll(std::string_view methodName);

    /// Forgets every event, active or pooled; none is called again.
    static void DestroyAll();

    [[nodiscard]] static Stats EditorGetStats();
    [[nodiscard]] static std::string EditorGetMethodInfo(int index);
    [[nodiscard]] static std::int32_t EditorGetMethodId(int index);

    [[nodiscard]] bool WasAddedCorrectly() const;

    static inline std::int32_t MaxEventsPerFrame = 500;

protected:
    void OnCreated() override;
    void OnAppPause(bool paused) override;

private:
    void OnLateFrame() override;

    static void Sweep();
    static void Append(std::shared_ptr<Event> event);
    static void Unlist(Event& event);

    /// Closes the gaps that recycled events leave in the active list, keeping the sweep's place.
    static void Compact();

    [[nodiscard]] static std::shared_ptr<Event> TakeFromPool();

    static inline engine::Ref<engine::Node> m_MainObject;

    /// In the order of scheduling, with gaps where events left until the next Compact.
    static inline std::vector<std::shared_ptr<Event>> m_Active;
    static inline std::int32_t mActiveCount = 0;

    /// Oldest first, from mPoolFront on.
    static inline std::vector<std::shared_ptr<Event>> m_Pool;
    static inline std::size_t mPoolFront = 0;

    static inline std::int32_t m_EventCount = 0;
    static inline std::int32_t m_EventBatch = 0;
    static inline std::ptrdiff_t m_EventIterator = 0;
    static inline float _pausedTime = -1;
};

}  // namespace Game
