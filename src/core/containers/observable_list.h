#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "core/containers/versioned_list.h"
#include "runtime/errors.h"
#include "runtime/value.h"

namespace Zorn::Core {

/// Something with one change handler that its owner fires on demand.
class IObservableEvent {
public:
    virtual ~IObservableEvent() = default;
    [[nodiscard]] virtual const std::function<void()>& ChangedHandler() const = 0;
    virtual void SetChangedHandler(std::function<void()> handler) = 0;
    virtual void Refresh() = 0;
};

/// A list whose owner fires its one change handler with Refresh, after a batch of changes: no change fires it by
/// itself. Enumerating it after a change throws InvalidOperationError. Not for several threads at once.
template <class T>
class ObservableList final : public IObservableEvent {
public:
    ObservableList() = default;
    explicit ObservableList(std::span<const T> rItems) { AddRange(rItems); }

    /// RangeError outside 0 to Count - 1.
    [[nodiscard]] const T& operator[](int nIndex) const { return mInnerList[nIndex]; }
    void Set(int nIndex, T value) { mInnerList.Set(nIndex, std::move(value)); }

    [[nodiscard]] int Count() const { return mInnerList.Count(); }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }
    [[nodiscard]] static constexpr bool IsFixedSize() { return true; }
    [[nodiscard]] static constexpr bool IsSynchronized() { return false; }

    [[nodiscard]] const std::function<void()>& ChangedHandler() const override { return mChangedHandler; }
    void SetChangedHandler(std::function<void()> handler) override { mChangedHandler = std::move(handler); }

    /// Runs the handler if there is one; what it throws reaches the caller.
    void Refresh() override {
        if (mChangedHandler) mChangedHandler();
    }

    void Add(T rItem) { mInnerList.Add(std::move(rItem)); }

    /// RangeError outside 0 to Count.
    void Insert(int nIndex, T nItem) { mInnerList.Insert(nIndex, std::move(nItem)); }

    bool Remove(const T& rItem) { return mInnerList.Remove(rItem); }

    void RemoveAt(int nIndex) { mInnerList.RemoveAt(nIndex); }

    void Clear() { mInnerList.Clear(); }

    void AddRange(std::span<const T> rItems) {
        for (const auto& item : rItems) mInnerList.Add(item);
    }

    /// Not stable. `comparison` answers below zero, zero or above zero, like a three-way comparison.
    template <class Comparison>
    void Sort(Comparison comparison) {
        mInnerList.Sort([&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }

    [[nodiscard]] bool Contains(const T& rItem) const { return mInnerList.Contains(rItem); }

    [[nodiscard]] int IndexOf(const T& rItem) const {
        int index = 0;
        for (const auto& item : mInnerList) {
            if (item == rItem) return index;
            ++index;
        }
        return -1;
    }

    template <class Match>
    [[nodiscard]] T Find(Match match) const {
        for (const auto& item : mInnerList) {
            if (match(item)) return item;
        }
        return T();
    }

    template <class Match>
    [[nodiscard]] std::vector<T> FindAll(Match match) const {
        std::vector<T> found;
        for (const auto& item : mInnerList) {
            if (match(item)) found.push_back(item);
        }
        return found;
    }

    [[nodiscard]] std::vector<T> ToList() const { return mInnerList.ToArray(); }

    /// RangeError if the items do not fit from `nArrayIndex` on.
    void CopyTo(std::span<T> rArray, int nArrayIndex) const {
        CheckRoom(rArray.size(), nArrayIndex);
        std::ranges::copy(mInnerList, rArray.begin() + nArrayIndex);
    }

    [[nodiscard]] auto begin() const { return mInnerList.begin(); }
    [[nodiscard]] auto end() const { return mInnerList.end(); }

    // The untyped forms, for callers that hold values of any type: a value that is no `T` is a CastError, and null
    // stands for the default `T`.
    [[nodiscard]] runtime::Value GetObject(int nIndex) const { return runtime::Value((*this)[nIndex]); }
    void SetObject(int nIndex, const runtime::Value& rValue) { Set(nIndex, FromObject(rValue)); }
    /// The index of the new item.
    int AddObject(const runtime::Value& rValue) {
        Add(FromObject(rValue));
        return Count() - 1;
    }
    [[nodiscard]] bool ContainsObject(const runtime::Value& rValue) const { return Contains(FromObject(rValue)); }
    [[nodiscard]] int IndexOfObject(const runtime::Value& rValue) const { return IndexOf(FromObject(rValue)); }
    void InsertObject(int nIndex, const runtime::Value& rValue) { Insert(nIndex, FromObject(rValue)); }
    void RemoveObject(const runtime::Value& rValue) { Remove(FromObject(rValue)); }
    void CopyTo(std::span<runtime::Value> rArray, int nArrayIndex) const {
        CheckRoom(rArray.size(), nArrayIndex);
        for (const auto& item : mInnerList) rArray[std::size_t(nArrayIndex++)] = runtime::Value(item);
    }

private:
    static T FromObject(const runtime::Value& value) { return value.As<T>(runtime::Conversion::Lenient); }

    void CheckRoom(std::size_t size, int index) const {
        if (index < 0 || std::size_t(index) + std::size_t(Count()) > size) {
            throw runtime::RangeError("The array is too small for the list.");
        }
    }

    std::function<void()> mChangedHandler;
    VersionedList<T> mInnerList;
};

}  // namespace Zorn::Core
