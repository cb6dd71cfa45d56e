/*
 * Turns property names into shared numbers under a lock, so that ids compare as integers, and
 * keeps a block's values in a flat list that is searched from the front.
 */
#include "engine/render/property_block.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "runtime/immortal.h"

namespace engine {
namespace {

struct Names {
    std::mutex mutex;
    // A deque that grows at its end does not move its elements, so the map's keys and the
    // references from Name stay valid.
    std::deque<std::string> byIndex{""};
    std::unordered_map<std::string_view, std::uint32_t> indices{{"", 0}};
};

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& names = runtime::Immortal<Names>();
    const std::scoped_lock lock(names.mutex);
    if (const auto found = names.indices.find(name); found != names.indices.end()) {
        mIndex = found->second;
        return;
    }
    mIndex = static_cast<std::uint32_t>(names.byIndex.size());
    // The key views the stored copy, since the caller's text may not outlive the call.
    names.indices.emplace(names.byIndex.emplace_back(name), mIndex);
}

const std::string& PropertyId::Name() const {
    auto& names = runtime::Immortal<Names>();
    const std::scoped_lock lock(names.mutex);
    return names.byIndex[mIndex];
}

void PropertyBlock::Set(PropertyId id, Value value) {
    const auto found = std::ranges::find(mValues, id, &std::pair<PropertyId, Value>::first);
    if (found != mValues.end()) {
        // The property keeps its place in the list, which counts when blocks are compared.
        found->second = std::move(value);
    } else {
        mValues.emplace_back(id, std::move(value));
    }
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

}  // namespace engine
