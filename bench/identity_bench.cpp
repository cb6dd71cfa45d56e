#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "account_sdk/bridge/bridge_allocator.h"
#include "identity/model/search.h"
#include "support/figure.h"

namespace {

using namespace ostra::lumoid::grpc::model;
using Ostra::Foundation::Utilities::BridgeAllocator;
using Ostra::Foundation::Utilities::MarshalUtility;

constexpr int kAccounts = 100;

/// A text too long to be kept inside the string itself, as most account values are.
std::string Value(int account, int slot) {
    return "account-" + std::to_string(account) + "-value-" + std::to_string(slot);
}

/// A search response with every slot of each account set.
GetSearchUserResponse SearchResponse() {
    PidsType result{.pidUri = std::vector<std::string>(), .pid = List<PidType>(std::in_place)};
    for (int account = 0; account < kAccounts; ++account) {
        PidType pid{};
        int slot = 0;
        VisitSlots(pid, [&](auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Text>) {
                field = Value(account, slot++);
            } else {
                field =
                    ExtendStatus{.inCompleteEmail = Value(account, slot++), .inCompletePhone = Value(account, slot++)};
            }
        });
        result.pidUri->push_back("/pids/" + Value(account, 0));
        result.pid->emplace_back(std::move(pid));
    }
    return {.content = std::move(result)};
}

/// The least that any round trip of the same tree must do: one allocation and one copy for each block on the way
/// out, one string and one free for each text block on the way back.
struct BareTree {
    std::vector<std::string> texts;  // in the order of their blocks, record by record
    std::vector<int> recordSlots;    // the slots of each record block, in the same order

    void RoundTrip(std::vector<std::string>& out) const {
        std::vector<void*> blocks;
        blocks.reserve(texts.size() + recordSlots.size());
        for (const auto slots : recordSlots) blocks.push_back(std::malloc(8U * static_cast<unsigned>(slots)));
        for (const auto& text : texts) {
            auto* block = static_cast<char*>(std::malloc(4 + text.size()));
            const auto count = static_cast<std::int32_t>(text.size());
            std::memcpy(block, &count, 4);
            std::ranges::copy(text, block + 4);
            blocks.push_back(block);
        }
        out.clear();
        for (std::size_t i = 0; i < recordSlots.size(); ++i) std::free(blocks[i]);
        for (std::size_t i = recordSlots.size(); i < blocks.size(); ++i) {
            const auto* block = static_cast<const char*>(blocks[i]);
            std::int32_t count;
            std::memcpy(&count, block, 4);
            out.emplace_back(block + 4, static_cast<std::size_t>(count));
            std::free(blocks[i]);
        }
    }
};

BareTree BareOf(const GetSearchUserResponse& response) {
    BareTree tree;
    tree.recordSlots = {1, 2, 1, 1};  // response, result, and the two list blocks
    for (const auto& uri : *response.content->pidUri) tree.texts.push_back(uri);
    for (const auto& pid : *response.content->pid) {
        tree.recordSlots.push_back(49);
        tree.recordSlots.push_back(2);
        VisitSlots(*pid, [&](const auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Text>) {
                tree.texts.push_back(*field);
            } else {
                tree.texts.push_back(*field->inCompleteEmail);
                tree.texts.push_back(*field->inCompletePhone);
            }
        });
    }
    return tree;
}

const bench::Figure kSearch(
    "identity: round trip of a search response with 100 full accounts / bare allocations and copies", 2.0, [] {
        const auto response = SearchResponse();
        const auto bare = BareOf(response);
        std::vector<std::string> out;
        out.reserve(bare.texts.size());
        const auto ours = [&] {
            void* block = MarshalUtility::Serialize(response);
            bench::DoNotOptimize(MarshalUtility::Deserialize<std::optional<GetSearchUserResponse>>(block));
        };
        const auto baseline = [&] {
            bare.RoundTrip(out);
            bench::DoNotOptimize(out.data());
        };
        return bench::Race(ours, baseline);
    });

/// Each block of the tree is one allocation: the blocks that a write leaves live are as many as the bare tree has.
const bench::Figure kAllocations("identity: allocations of one search response write / its blocks", 1.0, [] {
    const auto response = SearchResponse();
    const auto bare = BareOf(response);
    const auto before = BridgeAllocator::LiveBlocks();
    void* block = MarshalUtility::Serialize(response);
    const auto written = BridgeAllocator::LiveBlocks() - before;
    MarshalUtility::Discard<GetSearchUserResponse>(block);
    return bench::Measurement{static_cast<double>(written),
                              static_cast<double>(bare.texts.size() + bare.recordSlots.size()), "blocks"};
});

}  // namespace
