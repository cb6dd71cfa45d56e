/*
 * Records the hooks of components in a shared text trace and compares it with the expected order.
 * A Probe can also run a callback inside one chosen hook, which lets tests destroy, move or throw
 * in the middle of the engine's own work. The last tests cover references to destroyed objects and
 * the allocations of an idle frame.
 */
#include <gmock/gmock.h>

#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "support/allocations.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace engine {
namespace {
using support::StepFrames;
using testing::ElementsAre;
using testing::HasSubstr;

std::string gTrace;

// Empties the trace as it returns it, so each comparison covers only the hooks since the previous
// call. Tests also call it just to drop the hooks of their setup.
std::string TakeTrace() { return std::exchange(gTrace, {}); }

/// Writes its hooks into the trace, and runs `react` in the one named `trigger`.
struct Probe : Component {
    // The hook is written down before `react` runs, so it is in the trace even if `react` throws.
    // Nothing follows the reaction, as it may have destroyed this component.
    void Note(std::string_view hook) {
        gTrace += Name() + "." + std::string(hook) + " ";
        if (hook == trigger) react();
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPause(bool) override { Note("pause"); }

    bool OnMessage(std::string_view operation, const std::string& text) override {
        if (operation == "Hear") Note(text);
        // False tells the sender that the operation is unknown here, which ends as a logged error.
        return operation == "Hear";
    }

    std::string trigger;
    std::function<void()> react;
};

TEST(Component, HooksFollowActivity) {
    const auto parent = Node::Create("p");
    // In an inactive tree not even the created hook runs; it waits until the parent becomes
    // active.
    parent->SetActive(false);
    const auto probe = Node::Create("a", parent)->AddComponent<Probe>();
    StepFrames();
    EXPECT_EQ(TakeTrace(), "");

    parent->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(TakeTrace(), "a.created a.enabled a.started a.frame a.late a.frame a.late ");

    probe->SetEnabled(false);
    StepFrames();
    SetPaused(true);
    probe->SetEnabled(true);
    DestroyLater(parent);
    // The pause reached the component while it was disabled, and enabling it again does not repeat
    // the started hook. DestroyLater lets the first frame finish, so the second adds no frame or
    // late hook.
    StepFrames(2);
    EXPECT_EQ(TakeTrace(), "a.disabled a.pause a.enabled a.frame a.late a.disabled a.destroyed ");
}

TEST(Component, AnyHookMayDestroyItsOwnTree) {
    for (const char* hook : {"created", "enabled", "started", "frame", "late", "disabled", "destroyed"}) {
        SCOPED_TRACE(hook);
        const support::CapturedLog log;
        const auto parent = Node::Create("p");
        // Kept inactive until the reaction is set; otherwise the created and enabled hooks would
        // have run without it.
        parent->SetActive(false);
        const auto child = Node::Create("a", parent);
        const auto probe = child->AddComponent<Probe>();
        const auto sibling = Node::Create("b", parent)->AddComponent<Probe>();
        probe->trigger = hook;
        probe->react = [parent] { DestroyNow(parent); };

        parent->SetActive(true);
        StepFrames();
        // Sets off the disabled and destroyed cases. In the others the tree is already gone, and
        // the call must do nothing and log nothing.
        DestroyNow(child);
        StepFrames();

        EXPECT_FALSE(parent || child || probe || sibling);
        const auto trace = TakeTrace();
        // The first and last match coincide, so the hook ran at most once. They also agree when it
        // is missing, hence the next check.
        EXPECT_EQ(trace.find("a.destroyed"), trace.rfind("a.destroyed"));
        EXPECT_THAT(trace, HasSubstr("a.destroyed"));
        EXPECT_THAT(log.All(), ElementsAre());
    }
}

TEST(Component, ADestructionHookCanRescueAChild) {
    const auto probe = Node::Create("a")->AddComponent<Probe>();
    const auto child = Node::Create("b", probe->GetNode());
    child->AddComponent<Probe>();
    probe->trigger = "destroyed";
    probe->react = [child] { child->SetParent(nullptr); };
    TakeTrace();
    DestroyNow(probe->GetNode());
    // The whole tree is disabled before the first destroyed hook. Moved to the root inside that
    // hook, the child escapes destruction and is enabled again.
    EXPECT_EQ(TakeTrace(), "a.disabled b.disabled a.destroyed b.enabled ");
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST(Component, AFailingHookDoesNotStopTheFrame) {
    const support::CapturedLog log;
    const auto failing = Node::Create("a")->AddComponent<Probe>();
    failing->trigger = "frame";
    failing->react = [] { throw runtime::KeyError("oops"); };
    Node::Create("b")->AddComponent<Probe>();
    StepFrames();
    // The error ends only that one hook: b still gets its frame, and so does a its late hook.
    EXPECT_THAT(TakeTrace(), HasSubstr("a.frame b.frame a.late b.late"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("oops")));
}

TEST(Component, MessagesArriveInTheNextFrame) {
    const support::CapturedLog log;
    // A disabled component still receives messages.
    Node::Create("a")->AddComponent<Probe>()->SetEnabled(false);
    TakeTrace();
    SendMessage("a", "Hear", "hello");
    SendMessage("a", "Unknown", "");
    EXPECT_EQ(TakeTrace(), "");
    StepFrames();
    EXPECT_EQ(TakeTrace(), "a.hello ");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Unknown")));
}

TEST(Ref, OutlivesItsObjectAndStaysAKey) {
    const auto first = Node::Create();
    const runtime::SlotMap<Ref<Node>, int> map{{first, 1}};
    const runtime::Value boxed = first;
    DestroyNow(first);
    StepFrames();
    // Created after the first node is gone, so it could take over its place; the map must still
    // tell the two apart.
    const auto successor = Node::Create();

    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(boxed.IsNull());
    // Access through a dead reference throws, although the same reference still works as a key.
    EXPECT_THROW((void)first->Name(), runtime::InvalidOperationError);
    EXPECT_TRUE(map.Contains(first));
    EXPECT_FALSE(map.Contains(successor));
}

Routine Idle() {
    while (true) co_await NextFrame();
}

TEST(Loop, AnIdleFrameAllocatesNothing) {
    struct Ticker : Component {
        void OnFrame() override { GetNode().SetLocalPosition(GetNode().Position() + kUp); }
    };
    const auto ticker = Node::Create()->AddComponent<Ticker>();
    ticker->StartRoutine(Idle());
    ticker->InvokeRepeating([] {}, 0, 0.03F);
    // Two frames let the routine and the timer start, so that what they allocate once is not
    // counted.
    StepFrames(2);
    EXPECT_EQ(support::AllocationsOf([] { StepFrames(10); }), 0U);
}

}  // namespace
}  // namespace engine
