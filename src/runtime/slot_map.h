#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/errors.h"

namespace runtime {

/// `std::hash`, except that a map with text keys is searched by view, without a copy.
template <class Key>
struct KeyHash : std::hash<Key> {
    using Lookup = const Key&;
};

template <>
struct KeyHash<std::string> : std::hash<std::string_view> {
    using Lookup = std::string_view;
};

/// A hash map that enumerates in slot order. A new entry takes the slot freed last or else a fresh one, so without
/// removals the order is that of insertion.
///
/// Adding may move the entries. After any add, replace, remove or clear, advancing an earlier iterator throws
/// InvalidOperationError. Not for several threads at once.
template <class Key, class Mapped, class Hash = KeyHash<Key>>
class SlotMap {
    using Lookup = typename Hash::Lookup;

public:
    /// The key must not be changed through an iterator.
    using Entry = std::pair<Key, Mapped>;

    template <class Map, class Item>
    class BasicIterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Item&;
        using pointer = Item*;
        using iterator_category = std::forward_iterator_tag;

        BasicIterator() = default;
        BasicIterator(Map& map, std::size_t slot) : mMap(&map), mSlot(slot), mVersion(map.mVersion) { SkipFree(); }

        Item& operator*() const { return *mMap->mSlots[mSlot].entry; }
        Item* operator->() const { return &**this; }

        BasicIterator& operator++() {
            if (mVersion != mMap->mVersion) throw InvalidOperationError("The map was changed during its enumeration.");
            ++mSlot;
            SkipFree();
            return *this;
        }

        BasicIterator operator++(int) { return std::exchange(*this, ++BasicIterator(*this)); }
        bool operator==(const BasicIterator& other) const { return mSlot == other.mSlot; }

    private:
        void SkipFree() {
            while (mSlot < mMap->mSlots.size() && !mMap->mSlots[mSlot].entry) ++mSlot;
        }

        Map* mMap = nullptr;
        std::size_t mSlot = 0;
        std::uint32_t mVersion = 0;
    };

    SlotMap() = default;
    SlotMap(const SlotMap&) = default;
    SlotMap(SlotMap&& other) noexcept { Swap(other); }

    SlotMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    SlotMap& operator=(SlotMap other) noexcept {
        Swap(other);
        return *this;
    }

    auto begin() { return BasicIterator<SlotMap, Entry>(*this, 0); }
    auto end() { return BasicIterator<SlotMap, Entry>(*this, mSlots.size()); }
    auto begin() const { return BasicIterator<const SlotMap, const Entry>(*this, 0); }
    auto end() const { return BasicIterator<const SlotMap, const Entry>(*this, mSlots.size()); }
    [[nodiscard]] std::size_t size() const { return mCount; }
    [[nodiscard]] bool empty() const { return mCount == 0; }

    /// Null for a missing key.
    [[nodiscard]] const Mapped* Find(Lookup key) const {
        const auto slot = Locate(key, HashOf(key));
        return slot == kNone ? nullptr : &mSlots[slot].entry->second;
    }
    [[nodiscard]] Mapped* Find(Lookup key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    [[nodiscard]] bool Contains(Lookup key) const { return Find(key) != nullptr; }

    /// Throws KeyError for a missing key.
    [[nodiscard]] const Mapped& At(Lookup key) const {
        if (const auto* value = Find(key)) return *value;
        throw KeyError("The given key was not present in the map.");
    }
    [[nodiscard]] Mapped& At(Lookup key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    /// Adds a default value for a missing key.
    Mapped& operator[](Lookup key) {
        const auto hash = HashOf(key);
        const auto slot = Locate(key, hash);
        return slot == kNone ? Insert(Key(key), Mapped(), hash) : mSlots[slot].entry->second;
    }

    /// False, changing nothing, if the key is present.
    bool TryAdd(Key key, Mapped value) {
        const auto hash = HashOf(key);
        if (Locate(key, hash) != kNone) return false;
        Insert(std::move(key), std::move(value), hash);
        return true;
    }

    /// Throws ArgumentError if the key is present.
    void Add(Key key, Mapped value) {
        if (!TryAdd(std::move(key), std::move(value)))
            throw ArgumentError("An item with the same key has already been added.");
    }

    /// Adds, or replaces the value in its slot.
    void Set(Lookup key, Mapped value) {
        (*this)[key] = std::move(value);
        ++mVersion;
    }

    bool Remove(Lookup key) {
        if (mBuckets.empty()) return false;
        const auto hash = HashOf(key);
        for (auto* link = &mBuckets[BucketOf(hash)]; *link != kNone; link = &mSlots[*link].next) {
            auto& slot = mSlots[*link];
            if (slot.hash != hash || !(slot.entry->first == key)) continue;
            // Destroyed last, when the map is whole again: the destructor may come back here.
            [[maybe_unused]] const Entry removed = std::move(*slot.entry);
            slot.entry.reset();
            const auto freed = std::exchange(*link, slot.next);
            slot.next = std::exchange(mFree, freed);
            --mCount;
            ++mVersion;
            return true;
        }
        return false;
    }

    void Clear() {
        mBuckets.assign(mBuckets.size(), kNone);
        mFree = kNone;
        mCount = 0;
        ++mVersion;
        mSlots.clear();
    }

    void Reserve(std::size_t count) {
        if (count <= mBuckets.size()) return;
        std::size_t buckets = 4;
        while (buckets < count) buckets *= 2;
        mSlots.reserve(buckets);
        mBuckets.assign(buckets, kNone);
        for (std::uint32_t i = 0; i < mSlots.size(); ++i) {
            if (mSlots[i].entry) Link(i);
        }
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Slot {
        std::optional<Entry> entry;
        std::uint32_t hash = 0;
        std::uint32_t next = kNone;  ///< In the bucket's chain, or in the free list.
    };

    // Integers and pointers hash to themselves; the multiplication spreads them over the upper half.
    static std::uint32_t HashOf(Lookup key) {
        return static_cast<std::uint32_t>(std::uint64_t{Hash()(key)} * 0x9E3779B97F4A7C15U >> 32U);
    }

    [[nodiscard]] std::size_t BucketOf(std::uint32_t hash) const {
        return std::uint64_t{hash} * mBuckets.size() >> 32U;
    }

    [[nodiscard]] std::uint32_t Locate(Lookup key, std::uint32_t hash) const {
        auto slot = mBuckets.empty() ? kNone : mBuckets[BucketOf(hash)];
        while (slot != kNone && !(mSlots[slot].hash == hash && mSlots[slot].entry->first == key))
            slot = mSlots[slot].next;
        return slot;
    }

    void Link(std::uint32_t slot) { mSlots[slot].next = std::exchange(mBuckets[BucketOf(mSlots[slot].hash)], slot); }

    Mapped& Insert(Key key, Mapped value, std::uint32_t hash) {
        if (mFree == kNone) {
            Reserve(mSlots.size() + 1);
            mFree = static_cast<std::uint32_t>(mSlots.size());
            mSlots.emplace_back();
        }
        auto& slot = mSlots[mFree];
        slot.entry.emplace(std::move(key), std::move(value));
        slot.hash = hash;
        Link(std::exchange(mFree, slot.next));
        ++mCount;
        ++mVersion;
        return slot.entry->second;
    }

    void Swap(SlotMap& other) noexcept {
        mSlots.swap(other.mSlots);
        mBuckets.swap(other.mBuckets);
        std::swap(mFree, other.mFree);
        std::swap(mCount, other.mCount);
        ++mVersion;
        ++other.mVersion;
    }

    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mBuckets;
    std::uint32_t mFree = kNone;
    std::uint32_t mCount = 0;
    std::uint32_t mVersion = 0;
};

}  // namespace runtime
