/*
 * Tests the slot map's iteration order, its errors and its agreement with std::map over many
 * random steps. Iteration follows the slots, so the order of the keys reveals which slot each one
 * took.
 */
#include <map>
#include <random>
#include <ranges>

#include <gmock/gmock.h>

#include "runtime/slot_map.h"

namespace runtime {
namespace {

std::string KeysOf(const SlotMap<std::string, int>& map) {
    std::string keys;
    for (const auto& key : map | std::views::keys) keys += key;
    return keys;
}

TEST(SlotMap, ReusesTheSlotFreedLast) {
    SlotMap<std::string, int> map{{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}};
    map.Remove("a");
    map.Remove("c");
    for (const char* key : {"x", "y", "z", "b"}) map.Set(key, 1);
    // Slot 0 was freed first, then slot 2: x takes 2, y takes 0, z goes to the end, and b is only
    // updated.
    EXPECT_EQ(KeysOf(map), "ybxdz");
    map.Remove("d");
    map.Clear();
    for (const char* key : {"p", "q"}) map.Add(key, 1);
    EXPECT_EQ(KeysOf(map), "pq");
    EXPECT_THROW(map.Add("p", 2), ArgumentError);
    // Setting a key that already exists is enough to invalidate a running iteration.
    EXPECT_THROW(for (const auto& entry : map) map.Set(entry.first, 2), InvalidOperationError);
}

TEST(SlotMap, AgreesWithAnOrdinaryMapUnderChurn) {
    SlotMap<unsigned, int> map;
    std::map<unsigned, int> model;
    std::minstd_rand random;
    for (int step = 0; step < 20'000; ++step) {
        // Only 700 distinct keys occur, so additions and removals often meet the same one; as
        // multiples of 1024 they share their low ten bits, which strains a weak hash.
        const auto key = static_cast<unsigned>(random() % 700 * 1024);
        if (random() % 3 == 0) {
            ASSERT_EQ(map.Remove(key), model.erase(key) == 1);
        } else {
            ASSERT_EQ(map.TryAdd(key, step), model.emplace(key, step).second);
        }
    }
    EXPECT_EQ(map.size(), model.size());
    EXPECT_EQ((std::map<unsigned, int>(map.begin(), map.end())), model);
}

}  // namespace
}  // namespace runtime
