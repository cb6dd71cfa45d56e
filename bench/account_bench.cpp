/*
 * Races the account SDK's marshaller and its callback hub against simpler forms of the same work.
 * One figure sends a text map through Serialize and Deserialize and sets the time beside bare
 * mallocs, copies and map insertions. The other delivers 10,000 callbacks in a single pump and
 * sets it beside ten pumps of 1,000, so a ratio well above 1 means that the cost of one call grows
 * with the number waiting.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "account_sdk/bridge/marshal.h"
#include "account_sdk/foundation/platform_user.h"
#include "account_sdk/foundation/sdk_manager.h"
#include "support/figure.h"

namespace {

using Ostra::Foundation::Utilities::MarshalUtility;
using Map = std::map<std::string, std::string>;

Map TextMap(int entries) {
    Map map;
    for (int i = 0; i < entries; ++i) map.emplace("key/" + std::to_string(i), "value of entry " + std::to_string(i));
    return map;
}

/// What a round trip cannot do without: a block for the map and one for each text, the texts copied in and out,
/// and the map built again.
void BareRoundTrip(const Map& map) {
    std::vector<void*> blocks;
    // One block for the map and two for each entry, so the list of pointers does not reallocate
    // while the blocks are made.
    blocks.reserve(1 + 2 * map.size());
    blocks.push_back(std::malloc(4 + 16 * map.size()));
    for (const auto& [key, value] : map) {
        for (const auto* text : {&key, &value}) {
            void* block = std::malloc(4 + text->size());
            std::ranges::copy(*text, static_cast<char*>(block) + 4);
            blocks.push_back(block);
        }
    }
    Map read;
    auto entry = map.begin();
    // The texts start at index 1, behind the map's block, in pairs: entry n has its key at 1 + 2n
    // and its value at 2 + 2n. No length is stored in the blocks, so the source map is walked in
    // step to supply the sizes.
    for (std::size_t i = 1; i < blocks.size(); i += 2, ++entry) {
        // The blocks follow the source map's sorted order, so each key belongs at the end, and the
        // hint spares the search for its place.
        read.emplace_hint(read.end(), std::string(static_cast<const char*>(blocks[i]) + 4, entry->first.size()),
                          std::string(static_cast<const char*>(blocks[i + 1]) + 4, entry->second.size()));
    }
    for (void* block : blocks) std::free(block);
    bench::DoNotOptimize(read);
}

const bench::Figure kTextMap("account_sdk: round trip of a 1,000-entry text map / bare allocations and copies", 2.0,
                             [] {
                                 const auto map = TextMap(1000);
                                 return bench::Race(
                                     [&] {
                                         auto read = MarshalUtility::Deserialize<Map>(MarshalUtility::Serialize(map));
                                         bench::DoNotOptimize(read);
                                     },
                                     [&] { BareRoundTrip(map); });
                             });

/// Issues `calls` asynchronous calls and drains them with one pump.
void Drain(ostra::foundation::IHub& hub, ostra::foundation::IPlatformUserUpdateListener& listener, int calls) {
    int delivered = 0;
    // The callback refers to the local counter, so the calls have to be delivered before this
    // function returns.
    const ostra::foundation::IPlatformUserUpdateListener::DetectCallback callback(
        [&](std::optional<ostra::foundation::Error>) { ++delivered; });
    for (int i = 0; i < calls; ++i) listener.detectPlatformUserList(callback);
    hub.invokeCallbacks();
    // Too few or too many deliveries end the program, so a pump that drops or repeats a callback
    // yields no time.
    if (delivered != calls) std::abort();
}

const bench::Figure kDrain("account_sdk: draining 10,000 calls / ten times 1,000", 1.5, [] {
    const auto hub = Ostra::Foundation::SdkManager::StartSdk(ostra::foundation::HubConfig(), {});
    const auto listener = hub->getPlatformUserUpdateListener();
    return bench::Race([&] { Drain(*hub, *listener, 10'000); },
                       [&] {
                           for (int i = 0; i < 10; ++i) Drain(*hub, *listener, 1'000);
                       });
});

}  // namespace
