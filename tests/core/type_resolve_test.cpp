/*
 * Registers a small family of types in two modules and then asks for them by name, by base class
 * and by attribute. The fixture fills the runtime registry and makes the modules known to the one
 * TypeResolveManager; the tests look types up there, build objects and call members through
 * reflection, and list subclasses.
 */
#include <gmock/gmock.h>

#include "core/reflection/reflection_assist.h"
#include "core/reflection/type_resolve_manager.h"
#include "core/reflection/type_search.h"
#include "core/register_types.h"
#include "runtime/type_builder.h"

namespace Club {
namespace {
using namespace Zorn::Core;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ball {
    Ball() = default;
    explicit Ball(std::int32_t size) : size(size) {}
    std::int32_t Grow(std::int32_t by) { return size += by; }
    std::int32_t size = 5;
};
struct HotBall {};
struct Kit {};

struct Player {
    virtual ~Player() = default;
};
struct Keeper : Player {};
struct Captain : Keeper {};
struct Coach : Player {};
struct Assistant : Coach {};
struct Unrelated {};

struct PlayerSearch : TypeSearchDefault<Player> {};

/// The registry as it stands after the boot has loaded the gameplay module.
class TypeResolution : public testing::Test {
protected:
    // Runs before each test against a registry and a resolver that outlast it, so registering the
    // same types again has to be harmless.
    TypeResolution() {
        RegisterTypes();
        auto& game = runtime::OpenModule("Game");
        game.Add<Ball>("Club.Ball")
            .Constructor<std::int32_t>()
            .Field("size", &Ball::size)
            .Method("Grow", &Ball::Grow, runtime::Access::NonPublic);
        game.Add<Kit>("Club.Kit");
        game.Add<Player>("Club.Player");
        // This mark hides only Keeper itself; Captain, derived from it, is still listed.
        game.Add<Keeper>("Club.Keeper").Base<Player>().Mark(TSIgnoreAttribute());
        game.Add<Captain>("Club.Captain").Base<Keeper>();
        // This one also covers what is derived from Coach, so Assistant disappears with it.
        game.Add<Coach>("Club.Coach").Base<Player>().Mark(TSIgnoreInheritedAttribute());
        game.Add<Assistant>("Club.Assistant").Base<Coach>();
        game.Add<TypeSearchFull<Player, TSIgnoreAttribute>>("Club.PlayerSearchBase");
        game.Add<PlayerSearch>("Club.PlayerSearch").Base<TypeSearchFull<Player, TSIgnoreAttribute>>();
        auto& hotfix = runtime::OpenModule("Game.Hotfix");
        // A second type under a name that "Game" already uses, so a lookup has to choose between
        // them.
        hotfix.Add<HotBall>("Club.Ball");
        hotfix.Add<Unrelated>("Hot.Unrelated");

        auto& resolver = TypeResolveManager::Instance();
        resolver.Initialize();
        resolver.AddAssembly("Game", false);
        resolver.AddAssembly("Game.Hotfix", true);
        // "Game" is known already, and the repeated call does not turn it into a hotfix assembly.
        resolver.AddAssembly("Game", true);
        resolver.AddAssembly("Game.Absent", false);
    }

    TypeResolveManager& resolver = TypeResolveManager::Instance();
};

TEST_F(TypeResolution, FindsTypesInTheOrderOfRegistration) {
    TypeResolveAssembly* assembly = nullptr;
    // Both modules have a "Club.Ball"; the one added first wins, so the hotfix type is not found
    // by this name.
    EXPECT_EQ(resolver.GetType("Club.Ball", assembly), runtime::TypeOf<Ball>());
    EXPECT_EQ(assembly->AssemblyName, "Game");
    EXPECT_FALSE(assembly->IsHotfix);
    EXPECT_EQ(resolver.GetType("Hot.Unrelated"), runtime::TypeOf<Unrelated>());
    EXPECT_EQ(resolver.GetType("Club.Nobody", assembly), nullptr);
    // A failed lookup clears the out parameter, so the assembly of an earlier hit does not linger.
    EXPECT_EQ(assembly, nullptr);

    EXPECT_THAT(resolver.GetAllTypes(true), ElementsAre(runtime::TypeOf<HotBall>(), runtime::TypeOf<Unrelated>()));
    EXPECT_EQ(resolver.GetAllTypes(false).size(), runtime::FindModule("Game")->Types().size());
    // An assembly that was added but has no module gives an empty list; one that was never added
    // gives null.
    EXPECT_THAT(*resolver.GetTypes("Game.Absent"), IsEmpty());
    EXPECT_EQ(resolver.GetTypes("Game.Unregistered"), nullptr);
    EXPECT_EQ(resolver.GetAssembly(*runtime::TypeOf<Unrelated>())->AssemblyName, "Game.Hotfix");
}

TEST_F(TypeResolution, MakesAndCallsByName) {
    const auto ball = resolver.Instantiate("Club.Ball", {std::int32_t(7)});
    // The constructor sets 7 and Grow adds 2, so the call returns 9, which is also what the field
    // holds further down.
    EXPECT_EQ(resolver.Invoke(ball, "Club.Ball", "Grow", {std::int32_t(2)}).As<std::int32_t>(), 9);
    // Without a target the call is skipped and its result is null; nothing is thrown.
    EXPECT_TRUE(resolver.Invoke(nullptr, "Club.Ball", "Grow", {std::int32_t(2)}).IsNull());
    EXPECT_TRUE(resolver.Instantiate("Club.Nobody", {}).IsNull());
    // Without arguments the default constructor is used, which leaves the size at 5.
    EXPECT_EQ(resolver.Instantiate<Ball>("Club.Ball", {})->size, 5);
    EXPECT_THROW((void)resolver.Instantiate<Kit>("Club.Ball", {}), runtime::CastError);

    const auto& type = *runtime::TypeOf<Ball>();
    EXPECT_EQ(ReflectionAssist::GetAttrMember(ball, "size", ReflectionAssist::flags_public).As<std::int32_t>(), 9);
    EXPECT_THROW((void)ReflectionAssist::GetAttrMember(ball, "size", ReflectionAssist::flags_common),
                 runtime::KeyError);
    ReflectionAssist::SetAttrMember(ball, "size", ReflectionAssist::flags_all, {std::int32_t(1)});
    // The size was just set to 1, so growing it by 1 returns 2.
    EXPECT_EQ(ReflectionAssist::MethodMember(ball, "Grow", ReflectionAssist::flags_method_inst, {std::int32_t(1)})
                  .As<std::int32_t>(),
              2);
    EXPECT_EQ(ReflectExpand::TConstruct<Ball>(type, {std::int32_t(3)})->size, 3);
    // Null cannot stand for an integer argument.
    EXPECT_THROW((void)ReflectExpand::Construct(type, {nullptr}), runtime::ArgumentError);
    EXPECT_EQ(ReflectionAssist::TypeConvert(typeid(float), " 2.5").As<float>(), 2.5f);
    EXPECT_EQ(ReflectionAssist::TypeConvert(typeid(std::int16_t), "-300").As<std::int16_t>(), -300);
    // 300 is a number but exceeds 255, the largest value of the type, and is refused rather than
    // cut down to 44.
    EXPECT_THROW((void)ReflectionAssist::TypeConvert(typeid(std::uint8_t), "300"), runtime::FormatError);
    EXPECT_THROW((void)ReflectionAssist::TypeConvert(typeid(std::int32_t), "x"), runtime::FormatError);
}

TEST_F(TypeResolution, SearchesTheBaseChain) {
    const auto* player = runtime::TypeOf<Player>();
    const auto* keeper = runtime::TypeOf<Keeper>();
    // The search gives the last type before the target on the way up, so the target itself has no
    // answer. Captain leads over Keeper to Player and therefore gives Keeper.
    EXPECT_EQ(TypeExpand::SearchBaseTo(*player, *player), nullptr);
    EXPECT_EQ(TypeExpand::SearchBaseTo(*keeper, *player), keeper);
    EXPECT_EQ(TypeExpand::SearchBaseTo(*runtime::TypeOf<Captain>(), *player), keeper);
    EXPECT_EQ(TypeExpand::SearchBaseTo<Kit>(*keeper), nullptr);
    EXPECT_EQ(ITypeRedirect::GetRedirectType(keeper), keeper);
}

TEST_F(TypeResolution, ListsSubclassesLessTheIgnoredOnce) {
    // The base class is part of its own list. Keeper, Coach and Assistant are left out by their
    // marks, and the rest keep the order of registration.
    EXPECT_THAT(PlayerSearch::TypeNames(), ElementsAre("Player", "Captain"));
    EXPECT_THAT(TypeSearchBase::GetTypeFullNames(*runtime::TypeOf<PlayerSearch>()),
                ElementsAre("Club.Player", "Club.Captain"));
    EXPECT_THAT(TypeSearchDefault<Kit>::Types(), IsEmpty());
    EXPECT_THAT(TypeSearchCore::Instance().GetSubClasses(*runtime::TypeOf<Kit>()), IsEmpty());
    // Kit is registered but is no search type, which raises an error instead of giving an empty
    // list.
    EXPECT_THROW((void)TypeSearchBase::GetTypes(*runtime::TypeOf<Kit>()), runtime::InvalidOperationError);
}

}  // namespace
}  // namespace Club
