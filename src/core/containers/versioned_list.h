/*
 * Wraps a vector and keeps a change count beside it, which is how stale enumerations are noticed.
 * An iterator copies the count when it is made and compares it with the list's on each increment,
 * so a new method that alters mItems must raise mVersion too. Iterators point back at the list,
 * which therefore has to outlive them and stay in place.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/errors.h"

namespace Zorn::Core {

/// A list that its owner hands out live: advancing an enumeration after any change throws InvalidOperationError.
template <class T>
class VersionedList {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const VersionedList& list, std::size_t index) : mList(&list), mIndex(index), mVersion(list.mVersion) {}

        // Does not compare versions: after a change it yields whatever now stands at the index,
        // and at() throws past the end.
        const T& operator*() const { return mList->mItems.at(mIndex); }

        Iterator& operator++() {
            // Checked before the step, so a range-for, whose end was fixed at the start, throws
            // here instead of comparing with an end that no longer fits.
            if (mVersion != mList->mVersion)
                throw runtime::InvalidOperationError("The list was changed during its enumeration.");
            ++mIndex;
            return *this;
        }

        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator& other) const { return mIndex == other.mIndex; }

    private:
        const VersionedList* mList = nullptr;
        std::size_t mIndex = 0;
        std::uint32_t mVersion = 0;
    };

    [[nodiscard]] Iterator begin() const { return {*this, 0}; }
    [[nodiscard]] Iterator end() const { return {*this, mItems.size()}; }
    [[nodiscard]] int Count() const { return static_cast<int>(mItems.size()); }
    const T& operator[](int index) const { return runtime::At(mItems, index); }
    // A copy, so a loop over it may change the list.
    [[nodiscard]] std::vector<T> ToArray() const { return mItems; }
    [[nodiscard]] bool Contains(const T& item) const { return std::ranges::find(mItems, item) != mItems.end(); }

    void Add(T item) {
        mItems.push_back(std::move(item));
        ++mVersion;
    }

    /// The first occurrence.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(mItems, item);
        // A miss leaves the version alone, so running enumerations go on.
        if (found == mItems.end()) return false;
        mItems.erase(found);
        ++mVersion;
        return true;
    }

    void Clear() {
        mItems.clear();
        ++mVersion;
    }

    /// RangeError outside 0 to Count - 1.
    void Set(int index, T item) {
        runtime::At(mItems, index) = std::move(item);
        ++mVersion;
    }

    /// RangeError outside 0 to Count.
    void Insert(int index, T item) {
        // Count itself is allowed and appends: with 3 items, index 3 is valid and 4 throws.
        if (index < 0 || index > Count()) throw runtime::RangeError("The index lies outside the list.");
        mItems.insert(mItems.begin() + index, std::move(item));
        ++mVersion;
    }

    /// RangeError outside 0 to Count - 1.
    void RemoveAt(int index) {
        (void)runtime::At(mItems, index);
        // The checked access above comes first because erasing at an index outside the vector is
        // undefined.
        mItems.erase(mItems.begin() + index);
        ++mVersion;
    }

    /// Not stable: equal items may end in either order.
    template <class Less>
    void Sort(Less less) {
        std::ranges::sort(mItems, less);
        ++mVersion;
    }

private:
    std::vector<T> mItems;
    std::uint32_t mVersion = 0;
};

}  // namespace Zorn::Core
