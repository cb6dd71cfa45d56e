#include <gmock/gmock.h>

#include "boot/services/common/list_extension.h"
#include "boot/services/common/string_define.h"
#include "boot/services/json/json_converts.h"
#include "engine/math/values.h"
#include "runtime/errors.h"
#include "runtime/json.h"
#include "runtime/type_builder.h"

namespace Game::JsonConverts {
namespace {

using engine::Vector3;

struct Reward : runtime::Castable {
    std::int32_t amount = 0;
};
struct Coins : Reward {
    std::string purse;
};
struct Badge : Reward {};
struct Stranger : runtime::Castable {};

void RegisterRewards() {
    auto& module = runtime::OpenModule("Tests");
    module.Add<Reward>("Shop.Reward").Field("amount", &Reward::amount);
    module.Add<Coins>("Shop.Coins").Base<Reward>().Field("purse", &Coins::purse);
    module.Add<Badge>("Shop.Badge").Base<Reward>();
    module.Add<Stranger>("Shop.Stranger");
}

template <class T>
runtime::Value Shared(T object) {
    return runtime::Value(std::move(object));
}

TEST(JsonConverts, ValuesAreTextsOfTheirComponents) {
    EXPECT_EQ(Vector3Converter::Write({1.5F, -2, 0.1F}), "1.5,-2,0.1");
    EXPECT_EQ(QuaternionConverter::Write(engine::Quaternion(4, 1, 2, 3)), "1,2,3,4");
    EXPECT_EQ(Vector3Converter::Read(Json("1,2,3,4")), Vector3(1, 2, 3));
    EXPECT_EQ(Vector2Converter::Read(Json(" 1e3,0.25")), engine::Vector2(1000, 0.25F));
    const engine::Color odd{0.58431375F, 1.0F / 3, 0, 1};
    EXPECT_EQ(ColorConverter::Read(Json(ColorConverter::Write(odd))), odd);
    const auto quaternion = QuaternionConverter::Read(Json("0.5,0,0,1"));
    EXPECT_EQ(quaternion.x, 0.5F);
    EXPECT_EQ(quaternion.w, 1);

    for (const auto* text : {"1,2", "1,,3", "1,2,x", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)Vector3Converter::Read(Json(text)), runtime::FormatError);
    }
    EXPECT_THROW((void)Vector3Converter::Read(Json::array({1, 2, 3})), runtime::FormatError);

    Json written;
    Vector3Converter().WriteJson(written, Vector3(7, 8, 9));
    EXPECT_EQ(written, Json("7,8,9"));
    EXPECT_THROW(Vector3Converter().WriteJson(written, "7,8,9"), runtime::CastError);
}

TEST(JsonConverts, ListsAreArraysOfThoseTexts) {
    const std::vector<Vector3> points{{1, 2, 3}, {-4, 5.5F, 6}};
    const auto json = ListVector3Converter::Write(points);
    EXPECT_EQ(json.dump(), R"(["1,2,3","-4,5.5,6"])");
    EXPECT_EQ(Vector3ArrayConverter::Read(json), points);
    Json written;
    ListVector3Converter().WriteJson(written, runtime::Value(points));
    EXPECT_EQ(written, json);
    EXPECT_EQ(ListVector3Converter().ReadJson(json, typeid(points)).To<std::vector<Vector3>>(), points);
    EXPECT_TRUE(ColorArrayConverter::Read(Json::array()).empty());
    EXPECT_THROW((void)ListQuaternionConverter::Read(Json("1,2,3,4")), runtime::FormatError);
    EXPECT_THROW((void)ListVector3Converter::Read(Json::array({"1,2,3", "1,2"})), runtime::FormatError);
}

TEST(JsonConverts, PolymorphicObjectsCarryTheirTypeName) {
    RegisterRewards();
    Coins coins;
    coins.amount = 5;
    coins.purse = "gold";
    const PolyConverter full;
    const PolyConverter bare("Shop");
    Json fullForm;
    Json bareForm;
    full.WriteJson(fullForm, Shared(coins));
    bare.WriteJson(bareForm, Shared(coins));
    EXPECT_EQ(fullForm.dump(), R"({"Shop.Coins":{"amount":5,"purse":"gold"}})");
    EXPECT_EQ(bareForm.dump(), R"({"Coins":{"amount":5,"purse":"gold"}})");

    for (const auto& [converter, form] : {std::pair{&full, fullForm}, std::pair{&bare, bareForm}}) {
        const auto read = converter->ReadJson(form, typeid(Reward));
        ASSERT_NE(read.Object<Coins>(), nullptr);
        EXPECT_EQ(read.Object<Coins>()->purse, "gold");
        EXPECT_EQ(read.Object<Reward>()->amount, 5);
    }
    EXPECT_TRUE(full.ReadJson(Json::object(), typeid(Reward)).IsNull());
    EXPECT_THROW((void)full.ReadJson(bareForm, typeid(Reward)), runtime::KeyError);
    EXPECT_THROW((void)full.ReadJson(Json::parse(R"({"Shop.Coins":{"colour":1}})"), typeid(Reward)), runtime::KeyError);
    EXPECT_THROW(full.WriteJson(fullForm, 12), runtime::CastError);
}

TEST(JsonConverts, APolymorphicListHoldsOneElementOfEachType) {
    RegisterRewards();
    const PolyListConverter<Reward> converter("Shop");
    EXPECT_TRUE(converter.CanConvert(typeid(runtime::ValueList)));
    EXPECT_TRUE(converter.CanConvert(typeid(std::vector<std::shared_ptr<Reward>>)));
    EXPECT_FALSE(converter.CanConvert(typeid(Reward)));

    Coins coins;
    coins.amount = 2;
    Badge badge;
    badge.amount = 1;
    Json form;
    converter.WriteJson(form, runtime::ValueList{Shared(coins), Shared(badge)});
    EXPECT_EQ(form.dump(), R"({"Coins":{"amount":2,"purse":""},"Badge":{"amount":1}})");
    const auto read = converter.ReadJson(form, typeid(runtime::ValueList));
    ASSERT_EQ(read.List()->size(), 2U);
    EXPECT_NE(read.List()->at(0).Object<Coins>(), nullptr);
    EXPECT_NE(read.List()->at(1).Object<Badge>(), nullptr);

    EXPECT_THROW(converter.WriteJson(form, runtime::ValueList{Shared(coins), Shared(coins)}), runtime::ArgumentError);
    EXPECT_THROW((void)converter.ReadJson(Json::parse(R"({"Stranger":{}})"), typeid(runtime::ValueList)),
                 runtime::CastError);
}

TEST(StringDefine, TheWorldResourceColourTurnsFromWhiteOnce) {
    const engine::Color cream{1, 0.972549F, 0.827451F, 1};
    EXPECT_EQ(StringDefine::WorldResNameColor(), cream);
    StringDefine::worldResNameColor = engine::kBlack;
    EXPECT_EQ(StringDefine::WorldResNameColor(), engine::kBlack);

    const auto& troops = StringDefine::TroopModels();
    EXPECT_EQ(troops.size(), 35U);
    EXPECT_EQ(troops.front(), "bing_allbing2");
    EXPECT_EQ(troops.back(), "bing_cavalry12");
}

TEST(ListExtension, PopTakesTheLastOrGivesTheDefault) {
    std::vector<std::shared_ptr<int>> list{std::make_shared<int>(1), std::make_shared<int>(2)};
    EXPECT_EQ(*ListExtension::Pop(list), 2);
    EXPECT_EQ(list.size(), 1U);
    list.clear();
    EXPECT_EQ(ListExtension::Pop(list), nullptr);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace Game::JsonConverts
