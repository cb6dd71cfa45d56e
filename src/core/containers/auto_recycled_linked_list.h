#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "runtime/value.h"

namespace Zorn::Core {

template <class T>
class AutoRecycledLinkedList;

namespace detail {

/// A first-in first-out queue on a ring that grows when it must and never shrinks, so that steady use allocates
/// nothing.
template <class T>
class RingQueue {
public:
    [[nodiscard]] bool empty() const { return mCount == 0; }
    [[nodiscard]] std::size_t size() const { return mCount; }

    void push_back(T item) {
        if (mCount == mRing.size()) {
            std::vector<T> grown(std::max<std::size_t>(8, 2 * mRing.size()));
            for (std::size_t i = 0; i < mCount; ++i) grown[i] = std::move(mRing[(mHead + i) % mRing.size()]);
            mRing = std::move(grown);
            mHead = 0;
        }
        mRing[(mHead + mCount++) % mRing.size()] = std::move(item);
    }

    T pop_front() {
        auto item = std::move(mRing[mHead]);
        mHead = (mHead + 1) % mRing.size();
        --mCount;
        return item;
    }

    void clear() {
        mRing.clear();
        mHead = mCount = 0;
    }

private:
    std::vector<T> mRing;
    std::size_t mHead = 0;
    std::size_t mCount = 0;
};

}  // namespace detail

/// One place in an AutoRecycledLinkedList. The list owns it; a node that was removed must not be used again, as a
/// later addition may hand it out with another value.
template <class T>
class LinkedListNode {
public:
    explicit LinkedListNode(T value) : Value(std::move(value)) {}

    [[nodiscard]] LinkedListNode* Next() const { return mNext; }
    [[nodiscard]] LinkedListNode* Previous() const { return mPrevious; }
    [[nodiscard]] const AutoRecycledLinkedList<T>* List() const { return mList; }

    T Value;

private:
    friend AutoRecycledLinkedList<T>;

    LinkedListNode* mNext = nullptr;
    LinkedListNode* mPrevious = nullptr;
    const AutoRecycledLinkedList<T>* mList = nullptr;
};

/// A doubly linked list that keeps the nodes it unlinks as spares and reuses the oldest for the next addition, so that
/// a list of a steady size stops allocating. The spares stay until ClearCachedNodes. Not for several threads at once.
template <class T>
class AutoRecycledLinkedList {
public:
    using Node = LinkedListNode<T>;

    /// Walks the values; advancing after any change of the list throws InvalidOperationError.
    class Enumerator {
    public:
        explicit Enumerator(const AutoRecycledLinkedList* list) : mList(list) {
            if (!list) throw runtime::Error("Linked list is invalid.");
            Reset();
        }

        bool MoveNext() {
            if (mVersion != mList->mVersion) throw runtime::InvalidOperationError("The list was changed.");
            mCurrent = mStarted ? (mCurrent ? mCurrent->Next() : nullptr) : mList->First();
            mStarted = true;
            return mCurrent != nullptr;
        }

        [[nodiscard]] const T& Current() const { return runtime::Require(mCurrent, "The enumerator's node").Value; }

        void Reset() {
            mVersion = mList->mVersion;
            mCurrent = nullptr;
            mStarted = false;
        }

        void Dispose() {}

    private:
        const AutoRecycledLinkedList* mList;
        const Node* mCurrent = nullptr;
        std::uint64_t mVersion = 0;
        bool mStarted = false;
    };

    /// The values in list order, for a range-for; advancing after any change of the list throws InvalidOperationError.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const AutoRecycledLinkedList* list, const Node* node)
            : mList(list), mNode(node), mVersion(list->mVersion) {}

        const T& operator*() const { return mNode->Value; }
        Iterator& operator++() {
            if (mVersion != mList->mVersion) throw runtime::InvalidOperationError("The list was changed.");
            mNode = mNode->Next();
            return *this;
        }
        Iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return mNode == other.mNode; }

    private:
        const AutoRecycledLinkedList* mList = nullptr;
        const Node* mNode = nullptr;
        std::uint64_t mVersion = 0;
    };

    AutoRecycledLinkedList() = default;
    AutoRecycledLinkedList(const AutoRecycledLinkedList&) = delete;
    AutoRecycledLinkedList& operator=(const AutoRecycledLinkedList&) = delete;
    ~AutoRecycledLinkedList() {
        for (auto* node = mFirst; node;) delete std::exchange(node, node->mNext);
    }

    [[nodiscard]] int Count() const { return mCount; }
    [[nodiscard]] int CachedNodeCount() const { return static_cast<int>(mCachedNodes.size()); }
    [[nodiscard]] Node* First() const { return mFirst; }
    [[nodiscard]] Node* Last() const { return mLast; }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }
    [[nodiscard]] static constexpr bool IsSynchronized() { return false; }

    Node* AddFirst(T value) { return LinkBefore(mFirst, Take(std::move(value))); }
    Node* AddLast(T value) { return LinkBefore(nullptr, Take(std::move(value))); }
    Node* AddBefore(Node* node, T value) { return LinkBefore(Own(node), Take(std::move(value))); }
    Node* AddAfter(Node* node, T value) { return LinkBefore(Own(node)->mNext, Take(std::move(value))); }
    void Add(T value) { AddLast(std::move(value)); }

    /// Nodes that the caller made; one that belongs to a list is an InvalidOperationError.
    void AddFirst(std::unique_ptr<Node> node) { LinkBefore(mFirst, Free(std::move(node))); }
    void AddLast(std::unique_ptr<Node> node) { LinkBefore(nullptr, Free(std::move(node))); }
    void AddBefore(Node* node, std::unique_ptr<Node> newNode) { LinkBefore(Own(node), Free(std::move(newNode))); }
    void AddAfter(Node* node, std::unique_ptr<Node> newNode) { LinkBefore(Own(node)->mNext, Free(std::move(newNode))); }

    bool Remove(const T& value) {
        auto* node = Find(value);
        if (!node) return false;
        Recycle(node);
        return true;
    }

    /// InvalidOperationError for a node of another list or of none.
    void Remove(Node* node) { Recycle(Own(node)); }

    void RemoveFirst() {
        if (!mFirst) throw runtime::Error("First is invalid.");
        Recycle(mFirst);
    }

    void RemoveLast() {
        if (!mLast) throw runtime::Error("Last is invalid.");
        Recycle(mLast);
    }

    /// Every node becomes a spare, in list order.
    void Clear() {
        while (mFirst) Recycle(mFirst);
    }

    void ClearCachedNodes() { mCachedNodes.clear(); }

    [[nodiscard]] bool Contains(const T& value) const { return Find(value) != nullptr; }

    [[nodiscard]] Node* Find(const T& value) const {
        for (auto* node = mFirst; node; node = node->mNext) {
            if (node->Value == value) return node;
        }
        return nullptr;
    }

    [[nodiscard]] Node* FindLast(const T& value) const {
        for (auto* node = mLast; node; node = node->mPrevious) {
            if (node->Value == value) return node;
        }
        return nullptr;
    }

    /// Null outside 0 to Count - 1.
    [[nodiscard]] Node* FindByIndex(int index) const {
        if (index < 0 || index >= mCount) return nullptr;
        auto* node = mFirst;
        while (index-- > 0) node = node->mNext;
        return node;
    }

    /// RangeError if the values do not fit from `index` on.
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || std::size_t(index) + std::size_t(mCount) > array.size()) {
            throw runtime::RangeError("The array is too small for the list.");
        }
        for (auto* node = mFirst; node; node = node->mNext) array[std::size_t(index++)] = node->Value;
    }

    /// The same for callers that hold values of any type.
    void CopyTo(std::span<runtime::Value> array, int index) const {
        if (index < 0 || std::size_t(index) + std::size_t(mCount) > array.size()) {
            throw runtime::RangeError("The array is too small for the list.");
        }
        for (auto* node = mFirst; node; node = node->mNext) array[std::size_t(index++)] = runtime::Value(node->Value);
    }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(this); }
    [[nodiscard]] Iterator begin() const { return {this, mFirst}; }
    [[nodiscard]] Iterator end() const { return {this, nullptr}; }

private:
    Node* Own(Node* node) const {
        if (!node || node->mList != this) throw runtime::InvalidOperationError("The node belongs to another list.");
        return node;
    }

    static std::unique_ptr<Node> Free(std::unique_ptr<Node> node) {
        if (!node || node->mList) throw runtime::InvalidOperationError("The node belongs to a list already.");
        return node;
    }

    std::unique_ptr<Node> Take(T value) {
        if (mCachedNodes.empty()) return std::make_unique<Node>(std::move(value));
        auto node = mCachedNodes.pop_front();
        node->Value = std::move(value);
        return node;
    }

    Node* LinkBefore(Node* next, std::unique_ptr<Node> owned) {
        auto* node = owned.release();
        node->mList = this;
        node->mNext = next;
        node->mPrevious = next ? next->mPrevious : mLast;
        (node->mPrevious ? node->mPrevious->mNext : mFirst) = node;
        (next ? next->mPrevious : mLast) = node;
        ++mCount;
        ++mVersion;
        return node;
    }

    void Recycle(Node* node) {
        (node->mPrevious ? node->mPrevious->mNext : mFirst) = node->mNext;
        (node->mNext ? node->mNext->mPrevious : mLast) = node->mPrevious;
        node->mNext = node->mPrevious = nullptr;
        node->mList = nullptr;
        node->Value = T();
        mCachedNodes.push_back(std::unique_ptr<Node>(node));
        --mCount;
        ++mVersion;
    }

    Node* mFirst = nullptr;
    Node* mLast = nullptr;
    int mCount = 0;
    std::uint64_t mVersion = 0;
    detail::RingQueue<std::unique_ptr<Node>> mCachedNodes;
};

}  // namespace Zorn::Core
