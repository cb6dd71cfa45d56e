/*
 * Registers a small zoo of classes, then inspects, constructs and changes them by name. Each test
 * calls RegisterSeal itself, so the registrations must bear being repeated within one process.
 */
#include <gmock/gmock.h>

#include "runtime/type_builder.h"

namespace zoo {
namespace {
using namespace runtime;

struct Rare : Attribute {
    [[nodiscard]] bool IsInherited() const override { return false; }
};

struct Feeds : Attribute {
    explicit Feeds(int hour) : hour(hour) {}
    int hour;
};

enum class Diet { Grass, Meat };

struct Enclosure {
    int area = 0;
    Diet diet = Diet::Grass;
};

struct Swimmer {
    virtual ~Swimmer() = default;
    float depth = 3;
};

struct Animal {
    virtual ~Animal() = default;
    std::string name;
    std::vector<Enclosure> homes;
    static inline int population = 0;
};

// With Swimmer as the first base, the Animal part lies at another address, so a cast that forgot
// to adjust the pointer would show.
class Seal : public Swimmer, public Animal {
public:
    Seal() = default;
    explicit Seal(std::string given) { name = std::move(given); }

    // Being a member, this function may name the private methods. "Born" shares its getter with
    // "Age" but has no setter, which makes it read-only.
    static void Describe(TypeBuilder<Seal>& type) {
        type.Base<Animal>()
            .Implements<Swimmer>()
            .Constructor<std::string>()
            .Property("Age", &Seal::Age, &Seal::SetAge)
            .Property("Born", &Seal::Age)
            .Method("Eat", &Seal::EatWeight)
            .Method("Eat", &Seal::EatCount, Access::NonPublic, Feeds(9));
    }

    [[nodiscard]] int Age() const { return mAge; }
    void SetAge(int age) { mAge = age; }

private:
    std::string EatWeight(float) { return "weight"; }
    std::string EatCount(int) { return "count"; }

    int mAge = 0;
};

const Type& RegisterSeal() {
    auto& module = OpenModule("Zoo");
    // Seal is added before its base Animal, and Animal before the Enclosure its field holds: a
    // type may be referred to before it is added.
    module.Add<Seal>();
    module.Add<Animal>()
        .Mark(Rare())
        .Mark(Feeds(7))
        .Field("name", &Animal::name)
        .Field("homes", &Animal::homes)
        .Field("population", &Animal::population);
    module.Add<Enclosure>().Field("area", &Enclosure::area).Field("diet", &Enclosure::diet);
    module.Add<Diet>().Enumerators({{"Grass", Diet::Grass}, {"Meat", Diet::Meat}});
    return *FindType("zoo.Seal");
}

TEST(Types, KnowTheirAncestryAndInheritOnlyInheritableAttributes) {
    const auto& seal = RegisterSeal();
    EXPECT_EQ(seal.Name(), "Seal");
    EXPECT_TRUE(seal.IsA(typeid(Swimmer)));
    EXPECT_TRUE(seal.Base()->IsAssignableFrom(seal));
    EXPECT_FALSE(seal.IsAssignableFrom(*seal.Base()));
    // Both attributes sit on Animal alone. Feeds is found from Seal only when the search includes
    // bases; Rare is not found even then.
    EXPECT_EQ(seal.FindAttribute<Feeds>(true)->hour, 7);
    EXPECT_FALSE(seal.FindAttribute<Feeds>(false));
    EXPECT_FALSE(seal.FindAttribute<Rare>(true));
    EXPECT_THROW(OpenModule("Zoo").Add<Swimmer>("zoo.Seal"), ArgumentError);
}

TEST(Types, CastAConstructedObjectToEachOfItsParts) {
    const auto seal = RegisterSeal().Construct(ValueList{"Robby"});
    EXPECT_EQ(seal.As<std::shared_ptr<Animal>>()->name, "Robby");
    EXPECT_EQ(seal.As<Swimmer*>()->depth, 3);
    // Starts from a pointer to the Animal part and must reach the Swimmer part beside it, which
    // takes knowledge of the complete object.
    EXPECT_EQ(Value(seal.As<std::shared_ptr<Animal>>()).Object<Swimmer>(), seal.Object<Swimmer>());
    EXPECT_THROW((void)seal.As<Enclosure*>(), CastError);
    EXPECT_THROW((void)TypeOf<Seal>()->Construct(ValueList{5}), KeyError);
}

TEST(Types, ReachMembersByName) {
    const auto& type = RegisterSeal();
    const auto seal = type.Construct();

    // 4.0 converts to the int 4 without loss, while 4.5 below is refused.
    type.Set(seal, "Age", 4.0);
    type.Set({}, "population", 12);
    // The map becomes an Enclosure field by field, and the text "Meat" becomes the enumerator of
    // that name.
    type.Set(seal, "homes", ValueList{ValueMap{{"area", 40}, {"diet", "Meat"}}});
    EXPECT_EQ(type.Get(seal, "Born").As<int>(), 4);
    EXPECT_EQ(Animal::population, 12);
    EXPECT_EQ(seal.Object<Seal>()->homes.at(0).diet, Diet::Meat);

    // The argument's kind picks the overload: the int 2 goes to the non-public EatCount, 2.5 to
    // EatWeight. With non-public members left out, 2 falls back to EatWeight, since an int also
    // converts to float.
    EXPECT_EQ(type.Call(seal, "Eat", ValueList{2}).ToString(), "count");
    EXPECT_EQ(type.Call(seal, "Eat", ValueList{2.5}).ToString(), "weight");
    EXPECT_EQ(type.FindMethod("Eat", ValueList{2}, {.nonPublicMembers = false})->access, Access::Public);

    EXPECT_THROW(type.Set(seal, "Age", 4.5), CastError);
    EXPECT_THROW(type.Set(seal, "Born", 1), InvalidOperationError);
    EXPECT_THROW(type.Set(seal, "homes", ValueList{ValueMap{{"size", 1}}}), KeyError);
    EXPECT_THROW((void)type.Get(Enclosure(), "Age"), CastError);
}

}  // namespace
}  // namespace zoo
