/*
 * Follows gameplay scripts from the bytes of a module file to live components, and checks the
 * event classes that pass UI input on to them. HandOver loads the module and registers it; after
 * that, containers and HotfixManager create its classes by name. The scripts answer through the
 * host's event bus, where Lifecycle collects their words in order. The managers are singletons
 * shared by the tests, so order matters: scripts can only appear after the hand-over, and bindings
 * only after HotfixEventManager has been initialized.
 */
#include <gmock/gmock.h>

#include "core/device/sound_player.h"
#include "core/events/event_manager.h"
#include "core/hotfix/hotfix_event_manager.h"
#include "core/hotfix/hotfix_event_trigger.h"
#include "core/hotfix/hotfix_manager.h"
#include "core/hotfix/hotfix_mb_container.h"
#include "core/reflection/type_resolve_manager.h"
#include "core/register_types.h"
#include "engine/native/script_runtime.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Zorn::Core {
namespace {

using engine::script_runtime::LoadModule;
using engine::script_runtime::ModuleLoadError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The module's scripts define the same number for themselves. The two must stay equal, or
// Lifecycle hears nothing.
constexpr int kLifecycle = 9000;

// The name is given without prefix and ending: "test_gameplay_module" reads
// libtest_gameplay_module.so from the directory in ZORN_TEST_MODULES. The bytes are handed to
// LoadModule, not the path.
runtime::Bytes ModuleBytes(std::string_view name) {
    return runtime::ReadFile(std::filesystem::path(ZORN_TEST_MODULES) / fmt::format("lib{}.so", name));
}

/// What the module's scripts tell on the host's event bus.
class Lifecycle {
public:
    Lifecycle() { EventManager::Bind(kLifecycle, {this, &Lifecycle::Hear}); }
    // Unbinds the same pair of object and method that was bound, so the bus keeps no pointer to a
    // destroyed listener.
    ~Lifecycle() { EventManager::UnBind(kLifecycle, {this, &Lifecycle::Hear}); }

    // Empties the list as it returns it, so each expectation sees only what was told since the
    // last call.
    std::vector<std::string> Take() { return std::exchange(mHeard, {}); }

private:
    void Hear(const EventArg& argument) { mHeard.push_back(argument.Get<std::string>(0)); }

    std::vector<std::string> mHeard;
};

class Hotfix : public testing::Test {
protected:
    // The lifecycle member is built before this body runs, so it listens before a test can create
    // a script.
    Hotfix() { RegisterTypes(); }

    /// As the boot hands over: load the module, register both modules, and hold the gameplay one.
    static void HandOver() {
        // Loading the same module twice throws, so a test can hand over once at most.
        LoadModule(ModuleBytes("test_gameplay_module"));
        TypeResolveManager::Instance().Initialize();
        TypeResolveManager::Instance().AddAssembly("Game", false);
        // This is the name that the gameplay module declares for itself in ZORN_GAMEPLAY_MODULE,
        // and HotfixManager is given the same one.
        TypeResolveManager::Instance().AddAssembly("Game.Hotfix", true);
        HotfixManager::Instance().Initialize("Game.Hotfix");
    }

    Lifecycle lifecycle;
};

TEST_F(Hotfix, HostsAScriptOfAModuleLoadedFromBytes) {
    HandOver();
    const auto node = engine::Node::Create("Wheel");
    const auto container = node->AddComponent<HotfixMBContainer>();
    // Adding the container creates no script yet; that waits for Initialize.
    EXPECT_THAT(lifecycle.Take(), IsEmpty());

    container->Initialize("Demo.Spinner", true);
    EXPECT_EQ(container->ParentType(), "Zorn.Hotfix.Core.THotfixMB`1<Demo.Spinner>");
    // The script tells its node's name and how many objects it was given, here none.
    EXPECT_THAT(lifecycle.Take(), ElementsAre("awake Wheel 0"));

    support::StepFrames(2);
    // The first frame brings both start and update, the second only update. At one degree for each
    // update the node ends at 2.
    EXPECT_THAT(lifecycle.Take(), ElementsAre("start", "update", "update"));
    EXPECT_NEAR(node->LocalEulerAngles().y, 2, 1e-3);

    // Stops only the updates: the frame stepped below adds no "update", while the other calls
    // still reach the script.
    container->SetNeedUpdate(false);
    node->SetActive(false);
    node->SetActive(true);
    support::StepFrames();
    engine::DestroyNow(node);
    // Destroying an active node disables the script first and then destroys it.
    EXPECT_THAT(lifecycle.Take(), ElementsAre("disable", "enable", "disable", "destroy"));
}

TEST_F(Hotfix, MakesScriptObjectsByNameAndArguments) {
    HandOver();
    auto& hotfix = HotfixManager::Instance();

    const auto counter = hotfix.Instantiate("Demo.Counter", {std::int32_t(4)});
    EXPECT_EQ(counter->TypeName, "Demo.Counter");
    EXPECT_EQ(TypeResolveManager::Instance().GetType("Demo.Counter")->Get(counter->Object, "count").As<std::int32_t>(),
              4);
    // No constructor takes a string. The wrapper still comes back, but its Object is null, so
    // callers have to check that and not the pointer.
    EXPECT_TRUE(hotfix.Instantiate("Demo.Counter", {"four"})->Object.IsNull());
    // Counter exists and can be built, but it does not implement IHotfixMB, so the typed form
    // gives null.
    EXPECT_EQ(hotfix.Instantiate<IHotfixMB>("Demo.Counter", {std::int32_t(4)}), nullptr);
    EXPECT_NE(hotfix.Instantiate<IHotfixMB>("Demo.Spinner"), nullptr);
    // Twice is registered as NonPublic, and a call by name reaches it all the same.
    EXPECT_EQ(hotfix.InvokeStatic("Demo.Counter", "Twice", {std::int32_t(21)}).As<std::int32_t>(), 42);
    // An unknown class name throws, unlike arguments that fit no constructor.
    EXPECT_THROW(hotfix.Instantiate("Demo.Missing"), runtime::KeyError);
}

TEST_F(Hotfix, RefusesWhatIsNoModuleOrOneOfAnotherInterface) {
    // The text is long enough to hold a header, so it is turned down for its content; the empty
    // input below covers the short case.
    EXPECT_THAT([] { LoadModule(runtime::ToBytes("MZ and then some more bytes than a header would need ...")); },
                ThrowsMessage<ModuleLoadError>(HasSubstr("no gameplay module")));
    EXPECT_THAT([] { LoadModule({}); }, ThrowsMessage<ModuleLoadError>(HasSubstr("no gameplay module")));
    EXPECT_THAT([] { LoadModule(ModuleBytes("test_outdated_module")); },
                ThrowsMessage<ModuleLoadError>(HasSubstr("interface version 0; this host has 1")));
    // The version is checked before the module can register, so a refused module leaves no entry
    // behind.
    EXPECT_EQ(runtime::FindModule("Game.Outdated"), nullptr);

    LoadModule(ModuleBytes("test_gameplay_module"));
    EXPECT_THAT([] { LoadModule(ModuleBytes("test_gameplay_module")); },
                ThrowsMessage<ModuleLoadError>(HasSubstr("loaded already")));
}

TEST_F(Hotfix, RecordsMetadataImagesAndAnswersWithACode) {
    using namespace engine::script_runtime;
    EXPECT_EQ(RegisterMetadata(runtime::ToBytes("image one"), MetadataMode::Superset), MetadataResult::Ok);
    // The same bytes again are answered with a code, not an exception, and are not stored twice.
    EXPECT_EQ(RegisterMetadata(runtime::ToBytes("image one"), MetadataMode::Superset),
              MetadataResult::AlreadyRegistered);
    EXPECT_EQ(RegisterMetadata({}, MetadataMode::Superset), MetadataResult::BadImageFormat);
    // Neither the duplicate nor the empty image was added. The one kept is "image one", 9 bytes
    // long.
    ASSERT_EQ(RegisteredMetadata().size(), 1);
    EXPECT_EQ(RegisteredMetadata()[0].size, 9);
    EXPECT_EQ(Name(MetadataResult::BadImageFormat), "BadImageFormat");
}

TEST_F(Hotfix, WaitsForTheModuleWhenToldToCreateLater) {
    const support::CapturedLog log;
    const auto node = engine::Node::Create("Early");
    const auto container = node->AddComponent<HotfixMBContainer>();
    container->SetBeforeILInit(true);
    container->Initialize("Demo.Spinner", false);
    // A second call while the first still waits must not lead to a second script; only one "awake"
    // is heard below.
    container->Initialize("Demo.Spinner", false);

    support::StepSeconds(0.5);
    // Waiting for the module is not an error, so nothing is logged however long the hand-over
    // takes within this half second.
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(lifecycle.Take(), IsEmpty());

    HandOver();
    support::StepSeconds(0.2);
    // The waiting container notices the module by itself within 0.2 seconds, without another
    // Initialize.
    EXPECT_THAT(lifecycle.Take(), ElementsAre("awake Early 0"));

    const auto missing = engine::Node::Create("Missing")->AddComponent<HotfixMBContainer>();
    missing->SetBeforeILInit(true);
    missing->Initialize("Demo.Missing", false);
    support::StepSeconds(0.2);
    // With creation put off there is no caller left to catch an exception, so the unknown class
    // shows up as one logged error.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Demo.Missing")));
}

TEST_F(Hotfix, ReportsAClassThatGivesNoScriptAndForwardsNothingWithoutOne) {
    HandOver();
    const support::CapturedLog log;
    const auto node = engine::Node::Create("Plain");
    node->SetActive(false);
    const auto empty = node->AddComponent<HotfixMBContainer>();
    const auto counter = node->AddComponent<HotfixMBContainer>();
    // Enabling the node reaches two containers that have no script, and neither may fail on it.
    node->SetActive(true);
    // Demo.Counter is a known class but no IHotfixMB, so the container has nothing to host and
    // throws to its caller.
    EXPECT_THAT([&] { counter->Initialize("Demo.Counter", true); },
                ThrowsMessage<runtime::InvalidOperationError>(HasSubstr("gave no script object")));
    support::StepFrames();
    EXPECT_THAT(lifecycle.Take(), IsEmpty());
    // Before Initialize the type name still carries its unfilled placeholder.
    EXPECT_EQ(empty->ParentType(), "Zorn.Hotfix.Core.THotfixMB`1<{0}>");
}

TEST_F(Hotfix, HostsPanelsUnderTheirNamespace) {
    HandOver();
    const auto panel = engine::Node::Create("ShopPanel")->AddComponent<HotfixUIViewContainer>();
    panel->Initialize("Shop", false);
    // The panel container puts the namespace before the short name, which is how "Shop" finds the
    // class registered as VIVodi.Shop.
    EXPECT_EQ(panel->HotfixName(), "VIVodi.Shop");
    EXPECT_EQ(panel->ParentType(), "Zorn.Hotfix.Core.THotfixMB`1<VIVodi.PanelBase>");
    // A panel gets InitMB before its awake, with its short name as the first value; the plain
    // containers above are not sent it.
    EXPECT_THAT(lifecycle.Take(), ElementsAre("init Shop", "awake ShopPanel 0"));
}

TEST_F(Hotfix, GivesTheFirstObjectOfAName) {
    // Makes the inherited list accessible, so the test can fill it directly.
    struct Exposed : HotfixMBContainer {
        using HotfixMBContainer::mObjects;
    };
    const auto a = engine::Node::Create("a");
    const auto b = engine::Node::Create("b");
    const auto container = engine::Node::Create("Holder")->AddComponent<Exposed>();
    container->mObjects = {{"x", a, "Node"}, {"x", b, "Node"}};
    // Two entries share the name; the earlier one in the list wins.
    EXPECT_EQ(container->Get<engine::Node>("x"), a);
    EXPECT_EQ(container->Get<engine::Node>("y"), nullptr);
    // The name matches but the object is a node, so asking for a component gives null.
    EXPECT_EQ(container->Get<engine::Component>("x"), nullptr);
}

// Adds one letter for each call, so the string shows which handlers ran, how often and in what
// order.
struct Recorder {
    void Plain(engine::Ref<engine::Node>) { heard += 'p'; }
    void Other(engine::Ref<engine::Node>) { heard += 'o'; }
    void WithData(engine::Ref<engine::Node>, engine::UiEvent&) { heard += 'd'; }

    HotfixEventHandler PlainHandler() { return {this, &Recorder::Plain}; }
    HotfixEventHandler OtherHandler() { return {this, &Recorder::Other}; }
    HotfixEventDataHandler DataHandler() { return {this, &Recorder::WithData}; }

    std::string heard;
};

TEST(HotfixEvents, CountsBindingsPerObjectAndCode) {
    auto& events = HotfixEventManager::Instance();
    const auto node = engine::Node::Create("Button");
    Recorder recorder;
    // Binding needs Initialize first and throws without it.
    EXPECT_THROW(events.Binding(node, 4, recorder.PlainHandler()), runtime::InvalidOperationError);
    events.Initialize();

    events.Binding(node, 4, recorder.PlainHandler());
    events.Binding(node, 4, recorder.PlainHandler());
    // Looks the record up afresh on each call, by node and then by code 4.
    const auto record = [&] { return (*(*events.Events())[node]).EventTypeObjs[4]; };
    EXPECT_EQ(record()->ReferCount, 2);
    events.UnBinding(node, 4, recorder.PlainHandler());
    EXPECT_EQ(record()->ReferCount, 1);
    events.Handle(node, 4);
    // Two bindings less one leave a count of 1, and one event is heard once.
    EXPECT_EQ(recorder.heard, "p");

    // A handler that was never bound still takes one off, and so can drop the others with the record.
    events.UnBinding(node, 4, recorder.OtherHandler());
    // The count fell from 1 to 0, so the node's whole entry is gone, along with the handler that
    // was still bound.
    EXPECT_EQ(events.Events()->Count(), 0);
    events.Handle(node, 4);
    // Events for nodes without an entry are ignored.
    events.Handle(engine::Node::Create("Stranger"), 4);
    EXPECT_EQ(recorder.heard, "p");
}

TEST(HotfixEvents, TriggerRaisesWhatItsMaskSelects) {
    auto& events = HotfixEventManager::Instance();
    events.Initialize();
    struct Player : ISoundPlayer {
        void Initialize() override {}
        void PlaySingle(std::string_view) override {}
        void PlaySingle(std::string_view, bool) override {}
        // Only names played through this method are recorded; the other two do nothing.
        void PlayMulti(std::string_view name) override { played.emplace_back(name); }
        std::vector<std::string> played;
    };
    const auto player = std::make_shared<Player>();
    SoundPlayer::Instance = player;

    const auto node = engine::Node::Create("Button");
    // The node is inactive while the fields are set, so the trigger sees them when it becomes
    // active.
    node->SetActive(false);
    const auto trigger = node->AddComponent<HotfixEventTrigger>();
    trigger->ButtonScale = true;
    trigger->EventTypeMask = HotfixEventTrigger::PointerClick;
    node->SetActive(true);
    // ButtonScale needs press and release as well as the click, so activation widens the mask. 28
    // is 4 + 8 + 16, bits 2, 3 and 4, which match the codes heard below.
    EXPECT_EQ(trigger->EventTypeMask, 28);

    // A release halfway through the press shrinking stops it for good.
    engine::PointerEvent press;
    trigger->OnPointerDown(press);
    support::StepSeconds(0.1);
    EXPECT_LT(node->LocalScale().x, 1);
    trigger->OnPointerUp(press);
    support::StepSeconds(0.3);
    // Without stopping the running shrink, the scale would fall again during these 0.3 seconds.
    EXPECT_EQ(node->LocalScale().x, 1);

    std::string codes;
    const HotfixEventDataHandler note = [&](engine::Ref<engine::Node> target, engine::UiEvent&) {
        codes += target == node ? "+" : "?";
    };
    for (const std::int16_t code : std::initializer_list<std::int16_t>{2, 3, 4, 5, 6}) {
        // Each code gets a plain handler that writes the code and then a data handler that writes
        // a plus, so "2+" means both ran in that order on the right node.
        events.Binding(node, code, HotfixEventHandler([&codes, code](auto) { codes += std::to_string(code); }));
        events.Binding(node, code, note);
    }
    trigger->OnPointerDown(press);
    support::StepSeconds(0.3);
    // Left alone for 0.3 seconds, the shrink reaches its end at half size; the release then
    // restores full size at once.
    EXPECT_NEAR(node->LocalScale().x, 0.5, 1e-5);
    trigger->OnPointerUp(press);
    EXPECT_EQ(node->LocalScale().x, 1);
    trigger->OnPointerClick(press);
    trigger->OnDrag(press);
    // Press, release and click raise 2, 3 and 4. The drag raises nothing, since its bit is not in
    // the mask.
    EXPECT_EQ(codes, "2+3+4+");
    EXPECT_THAT(player->played, ElementsAre("UI/click"));

    trigger->EventTypeMask = HotfixEventTrigger::Drag | HotfixEventTrigger::Drop;
    trigger->OnDrag(press);
    trigger->OnDrop(press);
    // A mask changed at run time applies from the next event: drag adds 6 and drop adds 5.
    EXPECT_EQ(codes, "2+3+4+6+5+");
}

}  // namespace
}  // namespace Zorn::Core
