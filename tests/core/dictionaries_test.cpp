/*
 * Checks the dictionary types for their order, their treatment of duplicates and their reuse of
 * storage. Several tests remove an entry and add another, since freed slots decide where the new
 * one appears in a walk.
 */
#include <gmock/gmock.h>

#include "core/containers/double_map.h"
#include "core/containers/indexed_dict.h"
#include "core/containers/multi_map.h"
#include "support/allocations.h"

namespace Zorn::Core {
namespace {
using testing::ElementsAre;

TEST(Dict, SortsClonesAndTakesUntypedEntries) {
    Dict<int, std::string> dict;
    for (const int key : {1, 3, 2}) dict.AddObject(key, "v" + std::to_string(key));
    // Untyped keys are not converted: a 16-bit 4 is refused where int is expected.
    EXPECT_THROW(dict.AddObject(std::int16_t{4}, "x"), runtime::CastError);
    EXPECT_THROW(dict.Add(1, "again"), runtime::ArgumentError);
    EXPECT_EQ(dict[9], "");

    DictExpand::Sort(dict, [](const auto& a, const auto& b) { return b.Key - a.Key; });
    EXPECT_EQ(DictExpand::First(dict)->ToString(), "CKeyValuePair<int,string>(3, v3)");
    DictExpand::RemoveFirst(dict);
    auto clone = DictExpand::Clone(dict);
    clone.Add(7, "");
    // The new key takes the slot freed by removing 3, so it comes first here, while in the clone
    // it comes last.
    dict.OriginCollection().SetObject(7, "");
    EXPECT_EQ(DictExpand::LastKey(clone), 7);
    EXPECT_EQ(DictExpand::FirstKey(dict), 7);

    DictExpand::Clear(dict);
    EXPECT_FALSE(DictExpand::Last(dict));
    EXPECT_THROW(DictExpand::RemoveLast(dict), runtime::InvalidOperationError);
    EXPECT_THROW((Dict<const int*, int>().Add(nullptr, 1)), runtime::ArgumentError);
}

TEST(IndexedDict, KeepsInsertionOrderBesideSlotOrder) {
    IndexedDict<int, int> dict;
    for (const int key : {1, 2, 3}) dict.Add(key, key);
    IndexedDictExpand::Remove(dict, dict.Keys()[1]);
    dict.Set(4, 4);
    dict.Set(1, 0);
    EXPECT_THAT(dict.Keys().ToArray(), ElementsAre(1, 3, 4));
    // Key 4 fills the slot of the removed 2, so slot order is 1, 4, 3 and ends in 3, while Keys
    // keeps insertion order.
    EXPECT_EQ(IndexedDictExpand::LastKey(dict), 3);
    EXPECT_THROW(for (const int key : dict.Keys()) IndexedDictExpand::Remove(dict, key),
                 runtime::InvalidOperationError);
}

TEST(DoubleMap, StaysOneToOne) {
    DoubleMap<int, std::string> map(4);
    // The last two pairs are dropped, because the value "a" and the key 1 are already taken.
    for (const auto& [key, value] : {std::pair{1, "a"}, {2, "b"}, {3, "a"}, {1, "c"}}) map.Add(key, value);
    // True although 1 maps to "a": it is enough that key or value is present.
    EXPECT_TRUE(map.Contains(1, "b"));
    EXPECT_EQ(map.GetKeyByValue("c"), 0);
    map.RemoveByValue("a");
    EXPECT_THAT(map.Keys(), ElementsAre(2));
    EXPECT_THAT(map.Values(), ElementsAre("b"));
}

TEST(MultiMap, DropsAKeyWithItsLastValueAndReusesItsList) {
    MultiMap<int, char> map;
    map.Add(5, 'a');
    map.Add(5, 'a');
    EXPECT_TRUE(map.Remove(5, 'a'));
    EXPECT_THAT(map.GetAll(5), ElementsAre('a'));
    EXPECT_TRUE(map.Remove(5, 'a'));
    EXPECT_THROW((void)map.First(), runtime::InvalidOperationError);

    const auto comeAndGo = [&] {
        for (int key = 50; key > 0; --key) map.Add(key, 'x');
        while (map.Count() > 0) map.Remove(map.FirstKey());
    };
    // The first run builds up the spare storage, so the second can do without allocations.
    comeAndGo();
    EXPECT_EQ(support::AllocationsOf(comeAndGo), 0U);
}

}  // namespace
}  // namespace Zorn::Core
