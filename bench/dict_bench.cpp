/*
 * Races Dict against std::unordered_map on the same 10,000 keys: each side adds them all, finds
 * them all and removes them all, starting from an empty container each time. The function that
 * makes a key is a parameter, so one template serves integers and texts.
 */
#include <random>
#include <unordered_map>

#include "core/containers/dict.h"
#include "support/figure.h"

namespace {
using namespace Zorn::Core;

template <class Key>
bench::Measurement InsertFindErase(Key (*makeKey)(unsigned)) {
    std::minstd_rand random;
    std::vector<Key> keys(10'000);
    // The default seed gives the same keys in every run, and this generator does not repeat a
    // number within so few draws, so Add meets no duplicates. Making the keys here keeps the
    // building of strings out of the timing.
    for (auto& key : keys) key = makeKey(static_cast<unsigned>(random()));

    const auto ours = [&] {
        Dict<Key, int> dict;
        for (const auto& key : keys) dict.Add(key, 1);
        for (const auto& key : keys) bench::DoNotOptimize(dict[key]);
        for (const auto& key : keys) DictExpand::Remove(dict, key);
    };
    const auto standard = [&] {
        std::unordered_map<Key, int> map;
        for (const auto& key : keys) map.emplace(key, 1);
        for (const auto& key : keys) bench::DoNotOptimize(map.find(key)->second);
        for (const auto& key : keys) map.erase(key);
    };
    return bench::Race(ours, standard);
}

// The plus turns the lambda into a function pointer. Key can be deduced from that, but not from
// the lambda itself.
const bench::Figure kIntegers("core: Dict insert, find, erase of 10,000 integers / unordered_map", 1.5,
                              [] { return InsertFindErase(+[](unsigned number) { return number; }); });

const bench::Figure kTexts("core: Dict insert, find, erase of 10,000 texts / unordered_map", 1.5, [] {
    return InsertFindErase(+[](unsigned number) { return "UI/Icons/" + std::to_string(number); });
});

}  // namespace
