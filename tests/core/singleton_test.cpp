/*
 * Checks that a singleton is built once even when threads race for it, that a failed construction
 * can be repeated, and that scene-bound singletons hang below one root node and die with it.
 */
#include <latch>

#include <gmock/gmock.h>

#include "core/base/singleton.h"
#include "core/base/singleton_mono.h"
#include "engine/scene/scene.h"

namespace Club {
namespace {
using namespace Zorn::Core;

std::atomic<int> gAttempts = 0;

/// Fails at its first construction.
class Moody : public TSingleton<Moody> {
    friend TSingleton;

    Moody() {
        if (++gAttempts == 1) throw runtime::IoError("not today");
    }
};

struct Open : TSingleton<Open> {};

struct Coach : SingletonMono<Coach> {
    void OnInit() override { ++inits; }
    int inits = 0;
};

struct Medic : SingletonMono<Medic> {};

TEST(Singleton, IsMadeOnceAmongThreadsAndRetriedAfterAFailure) {
    EXPECT_THROW(Moody::Instance(), runtime::IoError);
    std::latch start(4);
    std::array<Moody*, 4> seen{};
    {
        std::vector<std::jthread> threads;
        for (auto& slot : seen) {
            threads.emplace_back([&] {
                // The latch lets no thread through until the four have arrived, so they ask for
                // the instance at nearly the same time.
                start.arrive_and_wait();
                slot = &Moody::Instance();
            });
        }
    }
    EXPECT_THAT(seen, testing::Each(&Moody::Instance()));
    // One attempt failed and one succeeded; the threads added none.
    EXPECT_EQ(gAttempts, 2);
    EXPECT_THAT([] { Open::Instance(); }, testing::ThrowsMessage<runtime::InvalidOperationError>(
                                              testing::StrEq("class must contain a private constructor, Club.Open")));
}

TEST(SingletonMono, SharesARootThatOutlivesTheScene) {
    // The root exists beforehand, so the singletons must adopt the node of that name.
    const auto root = engine::Node::Create("SingletonMono");
    EXPECT_FALSE(Coach::HaveInstance());
    EXPECT_EQ(Coach::Instance().GetNode().Path(), "SingletonMono/Club.Coach");
    EXPECT_EQ(Medic::Instance().GetNode().Parent(), root);

    engine::Scene::Open("next", engine::SceneMode::Single);
    EXPECT_TRUE(Coach::HaveInstance());
    EXPECT_EQ(Coach::Instance().inits, 1);

    engine::DestroyNow(root);
    // Once the root is destroyed, asking again throws instead of building a second instance.
    EXPECT_THROW(Coach::Instance(), runtime::InvalidOperationError);
}

}  // namespace
}  // namespace Club
