/*
 * Runs the effect services end to end: a request by key and type yields an instance at once, the
 * cache loads the effect object over the next frames, and the object then attaches under the
 * instance. Handing back runs the other way, with the object going to the cache's spares and the
 * instance to the component pool. The manager, the cache and the pool are singletons, so the tests
 * work on shared state and read it through counts per type, state and key. An asset shelf stands
 * in for loading: it records loads and holders, and its frame count sets how long a load stays
 * under way.
 */
#include <set>

#include <gmock/gmock.h>

#include "boot/services/caches/component_pool.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/text_asset.h"
#include "engine/loop/time.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/effects/effect_types.h"
#include "presentation/effects/particle_helper.h"
#include "presentation/effects/particle_manager.h"
#include "presentation/effects/particle_res_manager.h"
#include "presentation/support/asset_shelf.h"
#include "runtime/type_builder.h"
#include "support/frames.h"

namespace Game {
namespace {

using engine::Node;
using engine::Ref;
using State = ParticleManager::EParticleState;

/// Effects "spark" and "smoke" on the shelf, and "ghost" in the configuration without an asset.
class Effects : public testing::Test {
protected:
    void SetUp() override {
        RegisterEffectTypes(runtime::OpenModule("Presentation"));
        shelf = support::AssetShelf::Install();
        shelf->PutTemplate("Fx/Spark");
        shelf->PutTemplate("Fx/Smoke");
        Configure(R"({"spark": "Fx/Spark", "smoke": "Fx/Smoke", "ghost": "Fx/Ghost"})");
    }

    // Puts the JSON under the path that the configuration is loaded from and waits for that load,
    // so the keys can be used as soon as this returns.
    void Configure(const std::string& json) {
        shelf->Put("Config/GameINI/EffectConfig",
                   std::make_shared<engine::TextAsset>("EffectConfig", runtime::ToBytes(json)));
        (void)support::Await(ParticleResManager::Instance().LoadEffectConfig());
    }

    static ParticleManager& Manager() { return ParticleManager::Instance(); }
    static ParticleResManager& Cache() { return ParticleResManager::Instance(); }

    /// An instance of `key`, once its effect object has arrived.
    static Ref<ParticleInstance> Loaded(const std::string& key, EParticleType type = EParticleType::Entity) {
        // A failed load also counts as loaded, which is why tests can call this for "ghost" and
        // then look at loadFailed(). The null check keeps the condition from dereferencing an
        // empty result, and the limit of 10 ends the wait if nothing arrives.
        const auto instance = Manager().GetParticleInstance(key, type);
        EXPECT_TRUE(support::StepUntil([&] { return !instance || instance->Loaded(); }, 10));
        return instance;
    }

    /// Hands back and lets the pool take the instance in.
    static void HandBack(const Ref<ParticleInstance>& instance) {
        // The hand-back takes two steps: the manager gives the instance up, and the pool's tick
        // takes it in. Tests that expect the same pooled instance again rely on the tick having
        // run.
        Manager().AddCache(instance);
        ComponentPool::Instance().Tick();
    }

    std::shared_ptr<support::AssetShelf> shelf;
};

TEST_F(Effects, AnInstanceAttachesItsEffectUnderItselfWhenItArrives) {
    // The third argument is the layer; it is checked below on the effect's first child, once the
    // object is there.
    const auto instance = Manager().GetParticleInstance("spark", EParticleType::Entity, 3);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetNode().Parent(), &Manager().activeRootTran());
    // The instance stays inactive and has no object yet: a request only prepares it, and nothing
    // waits for the load.
    EXPECT_FALSE(instance->GetNode().ActiveSelf());
    EXPECT_EQ(instance->GetNode().Name(), "spark");
    EXPECT_FALSE(instance->ParticleObj());

    // Two frames are enough for a load at the shelf's default speed.
    support::StepFrames(2);
    const auto effect = instance->ParticleObj();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Parent(), &instance->GetNode());
    EXPECT_EQ(effect->Name(), "spark");
    EXPECT_EQ(effect->Child(0)->Layer(), 3);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_Real), 1);
    EXPECT_EQ(Cache().ActiveCount("spark"), 1);
}

TEST_F(Effects, AnEmptyNameGivesNothing) {
    EXPECT_FALSE(Manager().GetParticleInstance("", EParticleType::Entity));
    EXPECT_EQ(shelf->Loads("Fx/Spark"), 0);
}

// Both instances are alive together, so the second cannot be served from a spare and has to get an
// object of its own.
TEST_F(Effects, TwoLiveEffectsOfAKeyHaveAnObjectEach) {
    const auto first = Loaded("spark");
    const auto second = Loaded("spark");
    ASSERT_TRUE(first->ParticleObj() && second->ParticleObj());
    EXPECT_NE(first->ParticleObj(), second->ParticleObj());
    EXPECT_EQ(first->ParticleObj()->Parent(), &first->GetNode());
    EXPECT_EQ(Cache().ActiveCount("spark"), 2);
    // Only the template holds the asset; the objects handed out are copies that do not.
    EXPECT_EQ(shelf->Holders("Fx/Spark"), 1);
}

TEST_F(Effects, AReturnedObjectIsASpareThatTheNextRequestGetsWithinTheCall) {
    const auto first = Loaded("spark");
    const auto effect = first->ParticleObj();
    HandBack(first);
    EXPECT_EQ(Cache().SpareCount("spark"), 1);
    EXPECT_FALSE(effect->ActiveSelf());
    // A key is idle once none of its objects is in use; spares do not count, as this key has one
    // at this point.
    EXPECT_TRUE(Cache().IsIdle("spark"));

    const auto second = Manager().GetParticleInstance("spark", EParticleType::Entity);
    // No frame has been stepped since the request, so the spare must have been attached inside
    // GetParticleInstance itself. The load count of 1 confirms that no second load was started.
    EXPECT_EQ(second->ParticleObj(), effect);
    EXPECT_EQ(shelf->Loads("Fx/Spark"), 1);
    EXPECT_FALSE(Cache().IsIdle("spark"));

    bool answered = false;
    HandBack(second);
    // With a spare at hand LoadRes calls back before it returns, so the routine has already ended.
    // The callback has taken the object over and therefore puts it back into the cache itself.
    const auto routine = Cache().LoadRes("spark", [&](const std::string&, Ref<Node> object) {
        answered = object == effect;
        Cache().AddCache("spark", object);
        return false;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Effects, HandingOutAndBackTwoHundredEffectsMakesNoNodeOnceWarm) {
    // The limit has to cover the whole round. With a lower one, surplus objects would not be kept
    // as spares and the next round would have to make new ones.
    Cache().SetCacheMaxCount(200);
    const auto round = [&] {
        // Ids are collected instead of references, so the sets of two rounds can be compared after
        // the instances have gone back. A round yields up to 400 ids: 200 instance nodes and 200
        // effect objects.
        std::set<std::int32_t> nodes;
        std::vector<Ref<ParticleInstance>> instances;
        // The vector holds all 200 at the same time, which stops one pooled instance from serving
        // several requests of the round.
        for (int i = 0; i < 200; ++i) instances.push_back(Manager().GetParticleInstance("spark", EParticleType::UI));
        EXPECT_TRUE(support::StepUntil(
            [&] { return std::ranges::all_of(instances, [](const auto& it) { return it->Loaded(); }); }, 10));
        for (const auto& instance : instances) {
            nodes.insert(instance->GetNode().InstanceId());
            nodes.insert(instance->ParticleObj()->InstanceId());
        }
        for (const auto& instance : instances) Manager().AddCache(instance);
        ComponentPool::Instance().Tick();
        return nodes;
    };
    // The first round only fills the pool and the spares, so its ids are dropped. The next two
    // rounds are the ones compared.
    round();
    const auto warm = round();
    const auto again = round();
    std::vector<std::int32_t> made;
    // set_difference needs sorted input, which std::set provides. What is left are ids seen in the
    // last round but not in the one before, that is, nodes made although everything was warm.
    std::ranges::set_difference(again, warm, std::back_inserter(made));
    EXPECT_TRUE(made.empty()) << made.size() << " nodes were made";
}

TEST_F(Effects, PurgingAnIdleKeyDestroysItsTemplateAndSpares) {
    const auto instance = Loaded("spark");
    // The instance is still in use, so this purge must leave the template alone. The same call
    // succeeds below, after the hand-back.
    Cache().ClearUseless("spark");
    EXPECT_TRUE(Cache().HasTemplate("spark"));

    const auto effect = instance->ParticleObj();
    HandBack(instance);
    Cache().ClearUseless("spark");
    EXPECT_FALSE(Cache().HasTemplate("spark"));
    // The reference turns false because the spare was destroyed along with the template, not
    // merely deactivated.
    EXPECT_FALSE(effect);
    EXPECT_EQ(shelf->Holders("Fx/Spark"), 0);

    const auto again = Loaded("spark");
    EXPECT_TRUE(again->ParticleObj());
    // The template is gone, so the key has to be loaded afresh: one load before the purge and one
    // after it.
    EXPECT_EQ(shelf->Loads("Fx/Spark"), 2);
}

TEST_F(Effects, TheSpareLimitIgnoresValuesBelowOne) {
    Cache().SetCacheMaxCount(2);
    // Zero is ignored rather than read as "keep none" or "no limit", so the limit of 2 set just
    // before stays.
    Cache().SetCacheMaxCount(0);
    EXPECT_EQ(Cache().cacheMaxCount(), 2);

    std::vector<Ref<ParticleInstance>> instances;
    // All three are loaded before the first goes back, so three separate objects exist. Handing
    // them back then fills the two places, and the third object finds no room.
    for (int index = 0; index < 3; ++index) instances.push_back(Loaded("spark"));
    for (const auto& instance : instances) HandBack(instance);
    EXPECT_EQ(Cache().SpareCount("spark"), 2);
}

TEST_F(Effects, AnObjectGivenBackWithoutAKeyIsDestroyedAtOnce) {
    const auto stray = Node::Create("Stray");
    // Without a key there is no list of spares to file the object under. The reference is false
    // right after the call, with no frame in between.
    Cache().AddCache("", stray);
    EXPECT_FALSE(stray);
}

TEST_F(Effects, AKeyWithoutAnAssetFailsAndShowsNothing) {
    // The two keys fail for different reasons: "ghost" has a path with no asset on the shelf,
    // while "unknown" has no entry in the configuration at all.
    for (const std::string key : {"ghost", "unknown"}) {
        SCOPED_TRACE(key);
        const auto instance = Loaded(key);
        EXPECT_TRUE(instance->loadFailed());
        EXPECT_TRUE(instance->empty());
        // Playing a failed instance has to be harmless: the counts below show that it stays in the
        // failed list and does not move to the real one.
        instance->Play();
        EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_Failed), 1);
        EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_Real), 0);
        HandBack(instance);
        // The count must be back at zero here, or the second key would start with the first one's
        // failed instance still listed and its expected count of 1 would not hold.
        EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_All), 0);
    }
    // A key without an entry is not tried as a path, so the shelf gets no request under that name.
    EXPECT_EQ(shelf->Loads("unknown"), 0);
}

TEST_F(Effects, AConfigurationThatIsNoObjectOfTextsFailsAndLeavesNoKeys) {
    // The three texts break different rules: an array where an object is needed, a number where a
    // text is needed, and JSON that stops short.
    for (const std::string json : {"[1, 2]", R"({"spark": 3})", "{"}) {
        SCOPED_TRACE(json);
        shelf->Put("Config/GameINI/EffectConfig",
                   std::make_shared<engine::TextAsset>("EffectConfig", runtime::ToBytes(json)));
        EXPECT_THROW((void)support::Await(Cache().LoadEffectConfig()), runtime::FormatError);
        // SetUp had configured "spark" properly, so its failure here shows that a broken
        // configuration also drops the keys loaded before it.
        EXPECT_TRUE(Loaded("spark")->loadFailed());
    }
}

TEST_F(Effects, BeyondTwoHundredRealEntityEffectsOnlySomeTypesStayReal) {
    // The long load keeps the effects in flight for the whole test. They count as real all the
    // same: the limit goes by requests and not by objects that have arrived.
    shelf->framesToLoad = 1000;
    for (int index = 0; index < ParticleManager::s_maxActiveEffect; ++index) {
        // Entity and Entity_LAST take turns, so neither type reaches the limit alone; the
        // placeholders expected below show that the two are counted together.
        Manager().GetParticleInstance("spark", index % 2 == 0 ? EParticleType::Entity : EParticleType::Entity_LAST);
    }
    // The flag says whether the type gets a placeholder once the limit is reached. The four types
    // marked false still get a real effect.
    const std::vector<std::pair<EParticleType, bool>> cases{
        {EParticleType::Unknown, true}, {EParticleType::Entity, true},  {EParticleType::Entity_LAST, true},
        {EParticleType::Other, true},   {EParticleType::UI, false},     {EParticleType::Static, false},
        {EParticleType::Scene, false},  {EParticleType::PreLoad, false}};
    for (const auto& [type, placeholder] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto instance = Manager().GetParticleInstance("spark", type);
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->useFake(), placeholder);
        // The types that turn into placeholders have one fake each, because the loop above made
        // only real ones. Types that stay real were not requested before, so they count one as
        // well.
        EXPECT_EQ(Manager().GetParticleCount(type, placeholder ? State::State_Fake : State::State_Real),
                  type == EParticleType::Entity || type == EParticleType::Entity_LAST ? (placeholder ? 1 : 101) : 1);
    }
    // No load is left half done.
    support::StepFrames(shelf->framesToLoad + 1);
}

TEST_F(Effects, APlaceholderAnswersEveryCallAndShowsNothing) {
    ParticleManager::SetDisableEffect(true);
    const auto instance = Manager().GetParticleInstance("spark", EParticleType::Scene);
    EXPECT_TRUE(instance->useFake());
    EXPECT_TRUE(instance->empty());
    EXPECT_TRUE(instance->Loaded());
    // None of these calls has an effect object to work on. The position still reaches the
    // instance's own node, so callers need not ask whether they hold a placeholder.
    instance->Play();
    instance->Stop();
    instance->SetPostion({1, 2, 3});
    EXPECT_EQ(instance->GetNode().Position(), engine::Vector3(1, 2, 3));
    support::StepFrames(2);
    EXPECT_FALSE(instance->ParticleObj());
    EXPECT_EQ(shelf->Loads("Fx/Spark"), 0);
    // The switch is static and so not tied to this test's instance; it is set back here. Switching
    // on turns a Scene placeholder real again, and the two frames let the load this starts run
    // out.
    ParticleManager::SetDisableEffect(false);
    support::StepFrames(2);
}

TEST_F(Effects, SwitchingOffKeepsTheInstancesAsPlaceholdersThatSwitchingOnMakesRealAgain) {
    const auto entity = Loaded("spark", EParticleType::Entity);
    const auto scene = Loaded("spark", EParticleType::Scene);
    const auto ui = Loaded("spark", EParticleType::UI);
    // Slows the loads from here on, so that "smoke" is still on its way when effects are switched
    // off.
    shelf->framesToLoad = 3;
    const auto loading = Manager().GetParticleInstance("smoke", EParticleType::Other);
    const auto sceneEffect = scene->ParticleObj();

    ParticleManager::SetDisableEffect(true);
    for (const auto& instance : {entity, scene, loading}) {
        ASSERT_TRUE(instance);
        EXPECT_TRUE(instance->useFake());
        EXPECT_FALSE(instance->ParticleObj());
    }
    // The object is taken off the instance and parked under the cache's node instead of being
    // destroyed, so it can be used again.
    EXPECT_EQ(sceneEffect->Parent(), &Cache().GetNode());
    // UI effects are exempt from the switch and keep their object.
    EXPECT_TRUE(ui->ParticleObj());
    // A load still under way when effects went off does not attach its object later.
    support::StepFrames(5);
    EXPECT_FALSE(loading->ParticleObj());
    // The late object must not be counted as in use either, or the key would not become idle and
    // could not be purged.
    EXPECT_EQ(Cache().ActiveCount("smoke"), 0);

    ParticleManager::SetDisableEffect(false);
    support::StepFrames(5);
    // Switching on does not bring everything back: the Entity instance stays a placeholder, while
    // Scene and Other get real objects again. The counts below check the same for the lists.
    EXPECT_FALSE(entity->ParticleObj());
    EXPECT_TRUE(entity->useFake());
    EXPECT_TRUE(scene->ParticleObj());
    EXPECT_TRUE(loading->ParticleObj());
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_Fake), 1);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Scene, State::State_Real), 1);
}

TEST_F(Effects, PlayingBeforeTheEffectArrivesPlaysItOnArrivalFromThePlaysTime) {
    const auto instance = Manager().GetParticleInstance("spark", EParticleType::Entity);
    // A frame passes before Play, so the request and the play fall on different times and the
    // check below can tell them apart.
    support::StepFrames();
    const float playedAt = engine::Time::Now();
    instance->Play();
    EXPECT_TRUE(support::StepUntil([&] { return static_cast<bool>(instance->ParticleObj()); }, 10));
    const auto system = instance->ParticleObj()->Child(0)->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());
    // Time left is counted from the call to Play, not from the arrival. A 5 second system played
    // at 1.00 and asked at 1.04 would have 4.96 seconds left.
    EXPECT_FLOAT_EQ(instance->GetLeftTime(), playedAt + system->duration - engine::Time::Now());

    instance->Stop();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Effects, TheAttachCallbackRunsOnArrivalOrAtOnceIfTheEffectIsThere) {
    const auto instance = Manager().GetParticleInstance("spark", EParticleType::Entity);
    int early = 0;
    int late = 0;
    // An empty callback is refused with false, so nothing empty is kept to be called on arrival.
    EXPECT_FALSE(instance->AddLoadedCallBack(nullptr));
    EXPECT_TRUE(instance->AddLoadedCallBack([&](ParticleInstance&) { ++early; }));
    EXPECT_EQ(early, 0);
    support::StepFrames(2);
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(instance->AddLoadedCallBack([&](ParticleInstance&) { ++late; }));
    // No frame lies between adding this callback and the check: the effect is already attached, so
    // the callback runs inside the call.
    EXPECT_EQ(late, 1);
    support::StepFrames();
    // One more frame shows that neither callback is run a second time; the sum stays at 2.
    EXPECT_EQ(early + late, 2);
}

TEST_F(Effects, DurationsComeFromTheCallerTheSystemOrFiveSeconds) {
    const auto failed = Loaded("ghost");
    // Without an effect object there is no system to ask, which leaves the default of 5 seconds.
    // An instance that was not played reports a start time of 0.
    EXPECT_EQ(failed->Duration(), 5);
    EXPECT_EQ(failed->StartTime(), 0);

    const auto instance = Loaded("spark");
    // The change is made on the object itself, which then passes through the spares. The next
    // request attaches this same object and so finds a system that lasts 2 seconds.
    instance->ParticleObj()->Child(0)->GetComponent<engine::ParticleSystem>()->duration = 2;
    HandBack(instance);
    const auto again = Manager().GetParticleInstance("spark", EParticleType::Entity);
    EXPECT_EQ(again->Duration(), 2);
    again->Play();
    EXPECT_FALSE(again->IsEnd());
    // With the first argument true the effect has no end: a second later, well past 0.1, it still
    // has not ended, and its time left reads -1.
    again->SetDuration(true, 0.1F);
    support::StepSeconds(1);
    EXPECT_FALSE(again->IsEnd());
    EXPECT_EQ(again->GetLeftTime(), -1);
    again->SetDuration(false, 0.1F);
    // The new duration is measured from the earlier play. About one second has passed since then,
    // more than 0.1, so the effect is over at once.
    EXPECT_TRUE(again->IsEnd());
}

TEST_F(Effects, APooledInstanceForgetsItsLastUsersTintAndScale) {
    const auto first = Loaded("spark");
    const auto effect = first->ParticleObj();
    const auto sprite = effect->AddComponent<engine::SpriteRenderer>();
    // The helper sits on the effect object and so survives the trip through the spares. Its list
    // names the sprites that a tint reaches.
    effect->AddComponent<ParticleHelper>()->spriteRenders = {sprite};
    HandBack(first);

    // The same pooled instance each time, and the same object from the spares.
    const auto tinted = Manager().GetParticleInstance("spark", EParticleType::Entity);
    ASSERT_EQ(tinted, first);
    ASSERT_EQ(tinted->ParticleObj(), effect);
    tinted->SetHelperScale({2, 2, 2});
    tinted->SetHelperColor({1, 0, 0, 1});
    EXPECT_EQ(effect->LocalScale(), engine::Vector3(2));
    EXPECT_EQ(sprite->color, engine::Color(1, 0, 0, 1));
    HandBack(tinted);

    const auto next = Manager().GetParticleInstance("spark", EParticleType::Entity);
    // These two checks give the test its meaning: a fresh instance or object would be untinted and
    // unscaled anyway, and the reset would go untested.
    ASSERT_EQ(next, first);
    ASSERT_EQ(next->ParticleObj(), effect);
    EXPECT_EQ(effect->LocalScale(), engine::Vector3(1));
    EXPECT_EQ(sprite->color, engine::kWhite);
}

TEST_F(Effects, ATimedHandBackFiresOnceItsTimeHasPassed) {
    const auto instance = Loaded("spark");
    instance->GetNode().SetActive(true);
    // At 0.02 seconds a frame, 4 frames make 0.08, so the hand-back is still pending, and 7 frames
    // make 0.14, so it has happened.
    Manager().AddCache(instance, 0.1F);
    // The instance leaves its parent at once, though it stays active and counted until the time is
    // up. It therefore does not depend on what becomes of the former parent.
    EXPECT_EQ(instance->GetNode().Parent(), nullptr);
    support::StepFrames(4);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_Real), 1);
    support::StepFrames(3);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_All), 0);
    EXPECT_EQ(Cache().SpareCount("spark"), 1);
}

TEST_F(Effects, AnInstanceUnderAnInactiveParentGoesToThePoolAFrameLater) {
    const auto instance = Loaded("spark");
    const auto hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    instance->GetNode().SetParent(hidden);
    instance->GetNode().SetActive(true);
    Manager().AddCache(instance);
    ComponentPool::Instance().Tick();
    // The tick alone does not move an instance whose parent is inactive. It stays where it is for
    // now, and the frames stepped next take it away.
    EXPECT_EQ(instance->GetNode().Parent(), hidden);
    support::StepFrames(2);
    EXPECT_NE(instance->GetNode().Parent(), hidden);
}

TEST_F(Effects, APreloadIsKeptByItsHighestTypeUntilUnloaded) {
    Manager().PreLoad("spark", ParticlePrealoadType::External);
    // The second request for "spark" makes no second entry: it raises the type of the one that is
    // there. Three calls thus leave two entries and two real instances.
    Manager().PreLoad("spark", ParticlePrealoadType::Default);
    Manager().PreLoad("smoke", ParticlePrealoadType::Always);
    ASSERT_EQ(Manager().PreLoads().size(), 2U);
    EXPECT_EQ(Manager().PreLoads().at("spark").type, ParticlePrealoadType::Default);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::PreLoad, State::State_Real), 2);

    // Unloading drops "spark", held as Default, with its instance, and keeps "smoke", held as
    // Always.
    Manager().UnLoadPreload();
    EXPECT_EQ(Manager().PreLoads().size(), 1U);
    EXPECT_TRUE(Manager().PreLoads().contains("smoke"));
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::PreLoad, State::State_Real), 1);
    support::StepFrames(2);
}

TEST_F(Effects, ClearingATypeHandsBackEveryInstanceOfIt) {
    const auto real = Loaded("spark", EParticleType::Other);
    const auto effect = real->ParticleObj();
    // A failed instance is listed under another state than a real one, so this checks that
    // clearing covers both.
    EXPECT_TRUE(Loaded("ghost", EParticleType::Other)->loadFailed());
    const auto kept = Loaded("spark", EParticleType::Scene);
    Manager().ClearType(EParticleType::Other);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Other, State::State_All), 0);
    // A list without instances is reported as null and not as an empty list, so callers have to
    // check the pointer before using it.
    EXPECT_EQ(Manager().GetParticleList(EParticleType::Other, State::State_Real), nullptr);
    EXPECT_EQ(Manager().GetParticleCount(EParticleType::Scene, State::State_Real), 1);
    EXPECT_TRUE(kept->ParticleObj());
    EXPECT_EQ(effect->Parent(), &Cache().GetNode());
}

TEST_F(Effects, ADestroyedInstanceLeavesItsListAndItsKeyCanBePurged) {
    // An instance starts out inactive, and the clean-up on destruction must not depend on its
    // having been active at some time. Both cases are therefore run.
    for (const bool activated : {false, true}) {
        SCOPED_TRACE(activated);
        const auto instance = Loaded("spark");
        instance->GetNode().SetActive(activated);
        engine::DestroyNow(&instance->GetNode());
        EXPECT_EQ(Manager().GetParticleCount(EParticleType::Entity, State::State_All), 0);
        EXPECT_EQ(Manager().GetParticleList(EParticleType::Entity, State::State_Real), nullptr);
        Cache().ClearAllUseless();
        // The template can go only if the key is idle, so this proves that the destroyed instance
        // also gave up its claim on the effect object.
        EXPECT_FALSE(Cache().HasTemplate("spark"));
    }
}

}  // namespace
}  // namespace Game
