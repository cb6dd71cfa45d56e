#include <gmock/gmock.h>

#include "boot/services/fsm/fsm_manager.h"
#include "boot/services/procedure/procedure_manager.h"
#include "engine/loop/time.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game::Fsm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Owner {
    std::vector<std::string> seen;
};

/// Writes what happens to it into its owner's list.
template <int N>
class Step : public FsmState<Owner> {
public:
    std::optional<runtime::TaskSource<>> initGate;
    std::vector<std::pair<float, float>> updates;
    std::function<void(Step&, IFsm<Owner>&)> onUpdate;

    using FsmState::ChangeState;

protected:
    runtime::Task<> OnInit(IFsm<Owner>& fsm) override {
        Note(fsm, "init");
        if (initGate) co_await initGate->GetTask();
        Note(fsm, "inited");
    }
    void OnEnter(IFsm<Owner>& fsm) override { Note(fsm, "enter"); }
    void OnUpdate(IFsm<Owner>& fsm, float elapse, float realElapse) override {
        updates.emplace_back(elapse, realElapse);
        if (onUpdate) onUpdate(*this, fsm);
    }
    void OnLeave(IFsm<Owner>& fsm, bool isShutdown) override { Note(fsm, isShutdown ? "shutdown" : "leave"); }
    void OnDestroy(IFsm<Owner>& fsm) override { Note(fsm, "destroy"); }

private:
    void Note(IFsm<Owner>& fsm, const char* what) { fsm.Owner()->seen.push_back(std::to_string(N) + what); }
};

using A = Step<1>;
using B = Step<2>;

template <class... States>
FsmStates<Owner> Make() {
    FsmStates<Owner> states;
    (states.push_back(std::make_unique<States>()), ...);
    return states;
}

TEST(Fsm, RefusesWhatCannotMakeAMachine) {
    Owner owner;
    FsmStates<Owner> withNull;
    withNull.push_back(nullptr);
    const struct {
        std::function<void()> create;
        std::string text;
    } cases[] = {
        {[&] { Fsm<Owner>::CreateNow("m", nullptr, Make<A>()); }, "FSM owner is invalid."},
        {[&] { Fsm<Owner>::CreateNow("m", &owner, {}); }, "FSM states is invalid."},
        {[&] { Fsm<Owner>::CreateNow("m", &owner, std::move(withNull)); }, "FSM states is invalid."},
        {[&] { Fsm<Owner>::CreateNow("m", &owner, Make<A, A>()); },
         "FSM 'Game.Fsm.Owner.m' state 'Game.Fsm.Step<1>' is already "
         "exist."},
    };
    for (const auto& [create, text] : cases) {
        SCOPED_TRACE(text);
        try {
            create();
            ADD_FAILURE() << "no error";
        } catch (const runtime::ArgumentError& error) {
            EXPECT_EQ(error.what(), text);
        }
    }
}

TEST(Fsm, ManagerRegistersOnlyOnceEveryStateHasInitialised) {
    Owner owner;
    auto states = Make<A, B>();
    auto* first = static_cast<A*>(states[0].get());
    first->initGate.emplace();
    auto& manager = FsmManager::Instance();
    const auto created = FsmManager::CreateFsm(&owner, std::move(states));

    EXPECT_THAT(owner.seen, ElementsAre("1init"));
    EXPECT_FALSE(manager.HasFsm<Owner>());
    first->initGate->SetResult();
    ASSERT_TRUE(created.IsDone());
    EXPECT_THAT(owner.seen, ElementsAre("1init", "1inited", "2init", "2inited"));
    EXPECT_EQ(manager.GetFsm<Owner>(), created.Result());

    const auto again = FsmManager::CreateFsm(&owner, Make<A>());
    EXPECT_THROW(again.Result(), runtime::ArgumentError);
    try {
        manager.CreateFsmNow("named", &owner, Make<A>());
        manager.CreateFsmNow("named", &owner, Make<A>());
        ADD_FAILURE();
    } catch (const runtime::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Already exist FSM 'Game.Fsm.Owner.named'.");
    }
    EXPECT_EQ(manager.Count(), 2);
}

TEST(Fsm, CountsScaledTimeInTheStateAndPassesBothTimes) {
    Owner owner;
    auto fsm = FsmManager::Instance().CreateFsmNow(&owner, Make<A, B>());
    fsm->Start<A>();
    EXPECT_THROW(fsm->Start<B>(), runtime::ArgumentError);
    engine::Time::SetScale(0.5F);
    support::StepFrames(1, 0.2);
    auto* state = fsm->GetState<A>();
    state->updates.clear();
    auto& machine = dynamic_cast<Fsm<Owner>&>(*fsm);
    const float before = machine.CurrentStateTime();
    support::StepFrames(3, 0.2);
    EXPECT_NEAR(machine.CurrentStateTime() - before, 0.3F, 1e-5F);
    ASSERT_EQ(state->updates.size(), 3U);
    for (const auto& [elapse, realElapse] : state->updates) {
        EXPECT_NEAR(elapse, 0.1F, 1e-5F);
        EXPECT_NEAR(realElapse, 0.2F, 1e-5F);
    }
}

TEST(Fsm, StatesChangeItFromTheirStepsAndErrorsOnlyReachTheLog) {
    const support::CapturedLog log;
    Owner owner;
    auto fsm = FsmManager::Instance().CreateFsmNow(&owner, Make<A, B>());
    auto* a = fsm->GetState<A>();
    a->onUpdate = [](Step<1>& self, IFsm<Owner>& machine) { self.ChangeState<A>(&machine); };
    fsm->Start<A>();
    support::StepFrames(2);
    EXPECT_THAT(owner.seen, testing::IsSupersetOf({"1leave", "1enter"}));
    EXPECT_LT(dynamic_cast<Fsm<Owner>&>(*fsm).CurrentStateTime(), 1e-6F);

    owner.seen.clear();
    a->onUpdate = [](Step<1>& self, IFsm<Owner>& machine) { self.ChangeState<B>(&machine); };
    support::StepFrames(1);
    EXPECT_THAT(owner.seen, ElementsAre("1leave", "2enter"));
    EXPECT_EQ(fsm->CurrentState(), fsm->GetState<B>());

    // A target that the machine lacks changes nothing, and the state that asked is not told.
    Owner other;
    auto lone = FsmManager::Instance().CreateFsmNow("lone", &other, Make<A>());
    lone->Start<A>();
    lone->GetState<A>()->onUpdate = [](Step<1>& self, IFsm<Owner>& machine) { self.ChangeState<B>(&machine); };
    support::StepFrames(1);
    EXPECT_EQ(lone->CurrentState(), lone->GetState<A>());
    EXPECT_THAT(log.Errors().back(), HasSubstr("can not change state to 'Game.Fsm.Step<2>'"));
}

TEST(Fsm, KeepsNamedDataAndRejectsEmptyNames) {
    Owner owner;
    auto fsm = Fsm<Owner>::CreateNow({}, &owner, Make<A>());
    EXPECT_TRUE(fsm->GetData("x").IsNull());
    EXPECT_FALSE(fsm->HasData("x"));
    EXPECT_FALSE(fsm->RemoveData("x"));
    fsm->SetData("x", 3);
    EXPECT_EQ(fsm->GetData<int>("x"), 3);
    EXPECT_THROW((void)fsm->GetData<std::string>("x"), runtime::CastError);
    EXPECT_TRUE(fsm->RemoveData("x"));
    EXPECT_EQ(fsm->GetData<int>("x"), std::nullopt);
    for (const auto& use :
         std::vector<std::function<void()>>{[&] { (void)fsm->HasData(""); }, [&] { (void)fsm->GetData(""); },
                                            [&] { fsm->SetData("", 1); }, [&] { fsm->RemoveData(""); }}) {
        EXPECT_THROW(use(), runtime::ArgumentError);
    }
}

TEST(Fsm, ClearLeavesForGoodAndDestroysEveryState) {
    Owner owner;
    auto fsm = Fsm<Owner>::CreateNow("m", &owner, Make<A, B>());
    fsm->Start<B>();
    owner.seen.clear();
    fsm->Clear();
    EXPECT_THAT(owner.seen, ElementsAre("2shutdown", "1destroy", "2destroy"));
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_EQ(fsm->FsmStateCount(), 0);
    EXPECT_EQ(fsm->Owner(), nullptr);

    // From the state's own step, which goes on once the machine is cleared.
    auto running = Fsm<Owner>::CreateNow("r", &owner, Make<A>());
    running->Start<A>();
    running->GetState<A>()->onUpdate = [&](Step<1>& self, IFsm<Owner>&) {
        running->Clear();
        self.updates.emplace_back(-1, -1);
    };
    running->Update(0.1F, 0.1F);
    EXPECT_TRUE(running->IsDestroyed());
}

TEST(Fsm, DestroyingTakesOnlyTheEntryAndTheTickStopsFromTheNextFrame) {
    Owner owner;
    auto& manager = FsmManager::Instance();
    auto fsm = manager.CreateFsmNow(&owner, Make<A>());
    fsm->Start<A>();
    auto* state = fsm->GetState<A>();
    state->onUpdate = [&](Step<1>&, IFsm<Owner>&) { EXPECT_TRUE(manager.DestroyFsm<Owner>()); };
    support::StepFrames(1);
    state->onUpdate = nullptr;
    support::StepFrames(2);
    EXPECT_EQ(state->updates.size(), 1U);
    EXPECT_FALSE(manager.DestroyFsm(fsm.get()));
    EXPECT_EQ(fsm->CurrentState(), state);
    EXPECT_THROW(manager.DestroyFsm(static_cast<const FsmBase*>(nullptr)), runtime::ArgumentError);
    EXPECT_THROW((void)manager.HasFsm(nullptr), runtime::ArgumentError);
}

TEST(Fsm, RegistryTypesAreCheckedAgainstTheMachine) {
    auto& module = runtime::OpenModule("FsmTest");
    module.Add<FsmState<Owner>>();
    module.Add<A>().Base<FsmState<Owner>>();
    module.Add<Owner>();
    Owner owner;
    auto fsm = Fsm<Owner>::CreateNow({}, &owner, Make<A>());
    EXPECT_TRUE(fsm->HasState(runtime::TypeOf<A>()));
    try {
        fsm->Start(runtime::TypeOf<Owner>());
        ADD_FAILURE();
    } catch (const runtime::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "State type 'Game.Fsm.Owner' is invalid.");
    }
    EXPECT_THROW(fsm->Start(nullptr), runtime::ArgumentError);
    fsm->Start(runtime::TypeOf<A>());
    EXPECT_EQ(fsm->CurrentStateName(), "Game.Fsm.Step<1>");
}

}  // namespace
}  // namespace Game::Fsm

namespace Game::Procedure {
namespace {

class Launch : public ProcedureBase {};

TEST(ProcedureManager, MustBeInitialisedFirst) {
    ProcedureManager procedures;
    try {
        procedures.StartProcedure<Launch>();
        ADD_FAILURE();
    } catch (const runtime::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "You must initialize procedure first.");
    }
    std::vector<std::unique_ptr<ProcedureBase>> steps;
    steps.push_back(std::make_unique<Launch>());
    const auto initialised = procedures.Initialize(std::move(steps));
    ASSERT_TRUE(initialised.IsDone());
    procedures.StartProcedure<Launch>();
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<Launch>());
    Fsm::FsmStates<ProcedureManager> more;
    more.push_back(std::make_unique<Launch>());
    const auto twice = Fsm::FsmManager::CreateFsm(&procedures, std::move(more));
    try {
        twice.Result();
        ADD_FAILURE();
    } catch (const runtime::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Already exist FSM 'Game.Procedure.ProcedureManager'.");
    }
    procedures.Shutdown();
    EXPECT_FALSE(Fsm::FsmManager::Instance().HasFsm<ProcedureManager>());
}

}  // namespace
}  // namespace Game::Procedure
