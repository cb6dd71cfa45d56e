/*
 * Checks the event bus, groups of listeners and objects that bind their annotated methods.
 * Handlers append to one global string, so its content shows who was called and in what order.
 * Some handlers change the bindings, or throw, while an event is being sent, which pins how the
 * bus walks its list.
 */
#include <gmock/gmock.h>

#include "core/base/zorn_object.h"
#include "core/events/event_group.h"
#include "runtime/type_builder.h"

namespace Zorn::Core {
namespace {

std::string gHeard;

// If a handler throws, nothing is returned, but gHeard keeps what was heard up to then.
std::string HeardOf(int code) {
    gHeard.clear();
    EventManager::Emit(code, {7, nullptr});
    return gHeard;
}

struct Listener {
    void Hear(const EventArg&) {
        gHeard += name;
        if (then) then();
    }

    // The callback points at this listener, which must therefore outlive its binding.
    EventCallback Callback() { return {this, &Listener::Hear}; }

    char name;
    std::function<void()> then;
};

TEST(EventBus, ReadsItsListAsItGoes) {
    Listener p{'p'};
    Listener q{'q'};
    Listener r{'r'};
    Listener s{'s'};
    for (auto* listener : {&p, &q, &r, &p}) EventManager::Bind(1, listener->Callback());
    p.then = [&] { EventManager::Bind(1, s.Callback()); };
    q.then = [&] { EventManager::UnBind(1, q.Callback()); };
    // The second binding of p has no effect. p adds s during the walk, so s is still reached; q
    // removes itself, r moves into its place and is passed over.
    EXPECT_EQ(HeardOf(1), "pqs");
    EXPECT_EQ(HeardOf(1), "prs");

    r.then = [] { throw runtime::KeyError("oops"); };
    EXPECT_THROW(HeardOf(1), runtime::KeyError);
    EXPECT_EQ(gHeard, "pr");

    r.then = [] { EventManager::Instance().Initialize(); };
    // The bindings are reset while r is being called, yet s is still heard; only the next event
    // finds no one.
    EXPECT_EQ(HeardOf(1), "prs");
    EXPECT_EQ(HeardOf(1), "");
}

TEST(EventBus, AGroupUnbindsOnlyItsOwn) {
    Listener own{'o'};
    Listener foreign{'f'};
    EventGroup group;
    group.AddListener(1, own.Callback());
    EventManager::Bind(1, foreign.Callback());
    // The group did not add this callback, so it leaves the binding alone.
    group.RemoveListener(1, foreign.Callback());
    EXPECT_EQ(HeardOf(1), "of");
    group.RemoveAllListener();
    EXPECT_EQ(HeardOf(1), "f");
}

struct Panel : ZornObject {
    void OnShared(const EventArg& arg) {
        // The event carries 7 and null. The null and the absent third argument both read as 0, so
        // the sum is 7.
        gHeard += std::to_string(arg.Get<int>(0) + arg.Get<int>(1) + arg.Get<int>(2));
    }
    void OnPrivate(const EventArg&) { gHeard += "private"; }
    void OnProtected(const EventArg&) { gHeard += "+"; }
    // The handlers are still bound while the object is being disposed of.
    void OnDispose() override { EXPECT_EQ(HeardOf(1), "7+"); }
};

struct Shop : Panel {
    void OnMistyped(const EventArg& arg) { gHeard = arg.Get<std::string>(0); }
};

TEST(ZornObject, ListensFromInitializeToDisposeOrDestruction) {
    auto& module = runtime::OpenModule("Test");
    module.Add<Panel>()
        .Method("OnShared", &Panel::OnShared, EventAttribute(1))
        .Method("OnPrivate", &Panel::OnPrivate, EventAttribute(1), runtime::Access::NonPublic)
        .Method("OnProtected", &Panel::OnProtected, EventAttribute(1), runtime::Access::Protected);
    // Non-public handlers are bound for the class that declares them but not through a derived
    // one: Shop hears its own OnMistyped, not Panel's OnPrivate, while the protected one is
    // inherited.
    module.Add<Shop>().Base<Panel>().Method("OnMistyped", &Shop::OnMistyped, EventAttribute(2),
                                            runtime::Access::NonPublic);

    auto shop = std::make_unique<Shop>();
    shop->Initialize().Result();
    // A second Initialize must not bind again, or each handler would be heard twice.
    shop->Initialize().Result();
    EXPECT_EQ(HeardOf(1), "7+");
    EXPECT_THROW(HeardOf(2), runtime::CastError);
    shop->Dispose();
    EXPECT_EQ(HeardOf(1), "");

    shop->Initialize().Result();
    // Destruction without Dispose has to unbind as well, since the bus would otherwise call into a
    // dead object.
    shop.reset();
    EXPECT_EQ(HeardOf(1), "");
}

}  // namespace
}  // namespace Zorn::Core
