/*
 * Checks how delegates compare, how += and -= edit their list of targets, and what a call does
 * when a target has died or clears the delegate. Listeners append their letter to the string
 * passed along, so the text heard shows which targets ran and in what order.
 */
#include <gmock/gmock.h>

#include "runtime/delegate.h"

namespace runtime {
namespace {

struct Listener {
    void Hear(std::string& heard) { heard += name; }
    void Ignore(std::string&) {}

    char name;
};

using Shout = Delegate<void(std::string&)>;

std::string HeardFrom(const Shout& shout) {
    std::string heard;
    shout(heard);
    return heard;
}

TEST(Delegate, ComparesByObjectAndMethodOrByOrigin) {
    Listener a{'a'};
    Listener b{'b'};
    EXPECT_EQ(Shout(&a, &Listener::Hear), Shout(&a, &Listener::Hear));
    EXPECT_NE(Shout(&a, &Listener::Hear), Shout(&b, &Listener::Hear));
    EXPECT_NE(Shout(&a, &Listener::Hear), Shout(&a, &Listener::Ignore));

    const auto lambda = [](std::string&) {};
    const Shout first(lambda);
    EXPECT_EQ(first, Shout(first));
    EXPECT_NE(first, Shout(lambda));
    EXPECT_EQ(Shout(+lambda), Shout(+lambda));
    EXPECT_FALSE(Shout(std::function<void(std::string&)>()));
}

TEST(Delegate, RemovesTheLastOccurrenceAndSkipsTheDead) {
    Listener a{'a'};
    auto b = std::make_shared<Listener>(Listener{'b'});
    Shout shout(&a, &Listener::Hear);
    shout += {b, &Listener::Hear};
    shout += {&a, &Listener::Hear};
    // The targets are a, b, a here: dropping the last leaves "ab", dropping the first would leave
    // "ba".
    shout -= {&a, &Listener::Hear};
    EXPECT_EQ(HeardFrom(shout), "ab");
    b.reset();
    EXPECT_EQ(HeardFrom(shout), "a");
}

TEST(Delegate, FinishesACallThatClearsIt) {
    Listener a{'a'};
    Shout shout = [&](std::string&) { shout = nullptr; };
    shout += {&a, &Listener::Hear};
    EXPECT_EQ(HeardFrom(shout), "a");
    EXPECT_EQ(HeardFrom(shout), "");
    // With an int to return, an empty delegate cannot simply do nothing as the void one above
    // does.
    EXPECT_THROW(Delegate<int()>()(), InvalidOperationError);
}

}  // namespace
}  // namespace runtime
