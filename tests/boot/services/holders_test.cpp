#include <gmock/gmock.h>

#include "boot/services/common/callback_base.h"
#include "boot/services/common/common_counter.h"
#include "engine/scene/node.h"
#include "support/captured_log.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct Listener {
    void Plain(int value) { heard.push_back(value); }
    bool Once(int value) {
        heard.push_back(-value);
        return value > 1;
    }
    std::vector<int> heard;
};

TEST(CallbackBase, KeepsOneCopyOfACallbackUnlessToldOtherwise) {
    Listener listener;
    const int owner = 0;
    const CallbackBase<int>::Callback plain(&listener, &Listener::Plain);
    CallbackBase<int> holder(&owner, plain, nullptr);
    holder.AddCallbackBase(&owner, plain, nullptr, false);
    holder.InvokeCallback(1);
    holder.AddCallbackBase(&owner, plain, nullptr, true);
    holder.DefaultPolicyInvokeCallback(2);
    EXPECT_THAT(listener.heard, ElementsAre(1, 2, 2));
}

TEST(CallbackBase, BelongsToOneOwnerUntilDisposed) {
    const support::CapturedLog log;
    Listener listener;
    const int owner = 0;
    const int other = 0;
    const CallbackBase<int>::Callback plain(&listener, &Listener::Plain);
    CallbackBase<int> holder(&owner, plain, nullptr);
    holder.AddCallbackBase(&other, plain, nullptr, true);
    holder.AddCallbackBase(nullptr, plain, nullptr, true);
    holder.RemoveCallbackBase(&other, plain, nullptr);
    EXPECT_EQ(log.Errors().size(), 3U);
    holder.Dispose();
    holder.AddCallbackBase(&other, plain, nullptr, false);
    EXPECT_TRUE(holder.IsValidDelegate());
    holder.InvokeCallback(5);
    holder.RemoveCallbackBase(&other, plain, nullptr);
    holder.InvokeCallback(6);
    EXPECT_THAT(listener.heard, ElementsAre(5));
    EXPECT_TRUE(holder.IsValidDelegate());
}

TEST(CallbackBase, PredicatesLeaveOnceTrueAndTheLastTakesTheHolderWithIt) {
    Listener listener;
    const int owner = 0;
    CallbackBase<int> holder(&owner, CallbackBase<int>::Callback(&listener, &Listener::Plain),
                             CallbackBase<int>::CallbackHasReturn(&listener, &Listener::Once));
    holder.DefaultPolicyInvokeCallback(1);
    holder.DefaultPolicyInvokeCallback(2);
    EXPECT_TRUE(holder.IsValidDelegate());
    holder.DefaultPolicyInvokeCallback(3);
    EXPECT_FALSE(holder.IsValidDelegate());
    EXPECT_THAT(listener.heard, ElementsAre(-1, -2));
}

TEST(CommonCounter, CountsValuesByKeyAndDestroysWhatGoesOverTheMaximum) {
    CommonCounter<int, engine::Ref<engine::Node>> counter;
    const auto a = engine::Node::Create("a");
    const auto b = engine::Node::Create("b");
    const auto c = engine::Node::Create("c");
    counter.maxCount(2);
    EXPECT_EQ(counter.AddValue(7, a, true, false), 1);
    EXPECT_EQ(counter.AddValue(7, a, true, true), 1);
    EXPECT_EQ(counter.AddValue(7, b, false, false), 2);
    EXPECT_EQ(counter.AddValue(7, c, false, false), 3);
    EXPECT_EQ(counter.AddValue(7, engine::Node::Create("d"), true, false), 3);
    EXPECT_EQ(counter.AddValue(3, nullptr, true, false), 0);
    EXPECT_EQ(counter.GetTypeCount(9), 0);
    EXPECT_EQ(counter.GetList(9, false), nullptr);
    EXPECT_THAT(counter.GetAllTypes(), ElementsAre(7));
    const std::array keys{7, 9};
    EXPECT_EQ(counter.GetTypeCount(keys), 3);
    EXPECT_EQ(counter.PopupValue(7), c);
    EXPECT_EQ(counter.RemoveValue(7, a), 1);
    EXPECT_EQ(counter.RemoveValue(7, b), 0);
    EXPECT_TRUE(counter.GetAllTypes().empty());
    EXPECT_EQ(counter.GetTotalCount(), 0);
}

}  // namespace
}  // namespace Game
