/*
 * Exercises the node-recycling linked list, the observable list and the base class for per-frame
 * updates. The list tests check contents, error cases and what happens to a walk when the list
 * changes under it. Allocation counts and spare node counts show that removed nodes are kept for
 * reuse.
 */
#include <gmock/gmock.h>

#include "core/base/editor_update.h"
#include "core/containers/auto_recycled_linked_list.h"
#include "core/containers/observable_list.h"
#include "engine/scene/node.h"
#include "support/allocations.h"
#include "support/frames.h"

namespace Zorn::Core {
namespace {

using testing::ElementsAre;

// MoveNext has to come before the first Current, as the enumerator starts ahead of the first
// value.
std::vector<std::int64_t> Values(const AutoRecycledLinkedList<std::int64_t>& list) {
    std::vector<std::int64_t> values;
    for (auto enumerator = list.GetEnumerator(); enumerator.MoveNext();) values.push_back(enumerator.Current());
    return values;
}

TEST(AutoRecycledLinkedList, ReusesTheOldestSpareNode) {
    AutoRecycledLinkedList<std::int64_t> list;
    auto* one = list.AddLast(1);
    list.AddLast(2);
    list.RemoveFirst();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.CachedNodeCount(), 1);
    // Removing the 1 kept its node as a spare, and the next addition takes that same node, so old
    // pointers may come to show a new value.
    EXPECT_EQ(list.AddLast(3), one);
    EXPECT_EQ(one->Value, 3);
    EXPECT_EQ(list.CachedNodeCount(), 0);

    list.AddBefore(list.First(), 0);
    // From 2, 3 the list grows to 0, 2, 3 and then to 0, 9, 2, 3.
    list.AddAfter(list.Find(0), 9);
    EXPECT_THAT(Values(list), ElementsAre(0, 9, 2, 3));
    EXPECT_EQ(list.FindByIndex(0), list.First());
    EXPECT_EQ(list.FindByIndex(4), nullptr);
    EXPECT_EQ(list.FindByIndex(-1), nullptr);
    EXPECT_TRUE(list.Remove(9));
    EXPECT_FALSE(list.Remove(9));

    const int spare = list.CachedNodeCount();
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // After 9 is removed three values are left, and Clear turns their nodes into spares instead of
    // freeing them.
    EXPECT_EQ(list.CachedNodeCount(), spare + 3);
    EXPECT_THROW(list.RemoveLast(), runtime::Error);
    EXPECT_THROW(list.RemoveFirst(), runtime::Error);
}

TEST(AutoRecycledLinkedList, RefusesNodesOfOtherListsAndChangesDuringAWalk) {
    AutoRecycledLinkedList<std::int64_t> list;
    AutoRecycledLinkedList<std::int64_t> other;
    auto* foreign = other.AddLast(5);
    // A node knows its list, so removing it through another one is refused and leaves its owner's
    // count at 1.
    EXPECT_THROW(list.Remove(foreign), runtime::InvalidOperationError);
    list.AddLast(std::make_unique<LinkedListNode<std::int64_t>>(7));
    EXPECT_EQ(list.First()->List(), &list);
    EXPECT_EQ(other.Count(), 1);

    list.AddLast(8);
    auto walk = list.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    ASSERT_TRUE(walk.MoveNext());
    walk.Reset();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), 7);
    // A change to the list ends walks that are under way: the next MoveNext throws.
    list.AddLast(9);
    EXPECT_THROW(walk.MoveNext(), runtime::InvalidOperationError);

    std::vector<std::int64_t> walked;
    for (const auto value : list) walked.push_back(value);
    EXPECT_THAT(walked, ElementsAre(7, 8, 9));
    // The first removal succeeds and only the step after it throws, so 7 is gone and the list is
    // 8, 9 from here on.
    EXPECT_THROW(for (const auto value : list) list.Remove(value), runtime::InvalidOperationError);

    std::vector<runtime::Value> values(3);
    list.CopyTo(values, 1);
    EXPECT_THAT(values,
                ElementsAre(runtime::Value(), runtime::Value(std::int64_t(8)), runtime::Value(std::int64_t(9))));
    // Two values from index 2 would need four slots, and there are three.
    EXPECT_THROW(list.CopyTo(values, 2), runtime::RangeError);
}

TEST(AutoRecycledLinkedList, AllocatesNothingAtASteadySize) {
    AutoRecycledLinkedList<std::int64_t> list;
    for (int i = 0; i < 100; ++i) list.AddLast(i);
    // Clear leaves 100 spare nodes. The loop never holds more than 51 values, so it can run on
    // spares alone.
    list.Clear();
    EXPECT_EQ(support::AllocationsOf([&] {
                  for (int i = 0; i < 10'000; ++i) {
                      list.AddLast(i);
                      if (list.Count() > 50) list.RemoveFirst();
                  }
              }),
              0);
}

TEST(ObservableList, FiresItsHandlerOnlyOnRefresh) {
    ObservableList<int> list;
    int fired = 0;
    // Refreshing without a handler is allowed and does nothing.
    list.Refresh();
    list.SetChangedHandler([&] { ++fired; });
    list.Add(1);
    list.Insert(0, 0);
    list.Add(2);
    list.Remove(2);
    EXPECT_EQ(fired, 0);
    list.Refresh();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(list.AddObject(runtime::Value(std::int32_t(5))), 2);
    EXPECT_THROW((void)list[3], runtime::RangeError);
    EXPECT_EQ(list.IndexOf(5), 2);
    // The comparison returns a signed number, as b - a here for descending order.
    list.Sort([](int a, int b) { return b - a; });
    EXPECT_THAT(list.ToList(), ElementsAre(5, 1, 0));
    EXPECT_THROW(list.AddObject("text"), runtime::CastError);
    EXPECT_THROW(list.InsertObject(4, runtime::Value(std::int32_t(1))), runtime::RangeError);
    // An empty value is stored as the default of the element type, here 0, which makes the list 0,
    // 5, 1, 0.
    list.InsertObject(0, runtime::Value());
    EXPECT_EQ(list.GetObject(0).As<std::int32_t>(), 0);
    EXPECT_TRUE(list.ContainsObject(runtime::Value(std::int32_t(5))));
    std::vector<runtime::Value> copied(5);
    list.CopyTo(copied, 1);
    // Copying starts at slot 1, so the 5 at list index 1 lands in slot 2.
    EXPECT_EQ(copied[2].As<std::int32_t>(), 5);

    auto walk = list.begin();
    list.RemoveAt(0);
    EXPECT_THROW(++walk, runtime::InvalidOperationError);
    list.Clear();
    // Sorting, untyped edits and clearing do not notify either; the one call comes from Refresh.
    EXPECT_EQ(fired, 1);
}

struct Ticker : TEditorUpdateMB<Ticker> {
    void UpdateCustom() override { ++updates; }
    void AwakeCustom() override { ++awakes; }
    int updates = 0;
    int awakes = 0;
};

TEST(TEditorUpdateMB, UpdatesOncePerFrameInPlayAndNeverFromTheEditorHook) {
    const auto ticker = engine::Node::Create("Ticker")->AddComponent<Ticker>();
    EXPECT_EQ(ticker->awakes, 1);
    support::StepFrames(3);
    // While playing, the editor hook must add nothing, or the count would be 4 after three frames.
    ticker->OnEditorUpdate();
    EXPECT_EQ(ticker->updates, 3);
}

}  // namespace
}  // namespace Zorn::Core
