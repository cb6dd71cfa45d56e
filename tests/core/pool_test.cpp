/*
 * Checks the order in which an object pool gives its items out again, and how a pool of scene
 * nodes parks, reuses and destroys its clones.
 */
#include <gmock/gmock.h>

#include "core/pools/scene_object_pool.h"
#include "support/captured_log.h"

namespace Zorn::Core {
namespace {

struct Item : IPoolable {
    void OnRecycled() override { ++recycled; }
    int recycled = 0;
};

TEST(ObjectPool, HandsBackTheOldestFirst) {
    ObjectPool<Item> pool;
    const std::vector items{pool.Allocate(), pool.Allocate(), pool.Allocate()};
    pool.Recycle(items[0], false);
    auto rest = std::vector(items.begin() + 1, items.end());
    pool.Recycle(rest);
    EXPECT_TRUE(rest.empty());
    // Both items are back in the pool, but only one of them had OnRecycled called.
    EXPECT_EQ(items[0]->recycled + items[1]->recycled, 1);
    for (std::size_t turn = 0; turn < 7; ++turn) {
        const auto item = pool.Allocate();
        // Each recycled item goes to the back of the queue, so the turns give 0, 1, 2, 0 and so
        // on.
        EXPECT_EQ(item, items[turn % 3]);
        pool.Recycle(item);
    }
    EXPECT_EQ(pool.GetCurrentlyCachedNums(), 3);
}

TEST(SceneObjectPool, ParksItsClonesAndIgnoresADoubleFree) {
    const support::CapturedLog log;
    SceneObjectPool pool("Balls", engine::Node::Create("Ball"), 2);
    const auto ball = pool.Alloc();
    EXPECT_TRUE(ball->ActiveInHierarchy());
    EXPECT_EQ(ball->Position(), engine::Vector3());
    EXPECT_EQ(pool.RootGo()->ChildCount(), 1);

    pool.Free(ball);
    pool.Free(ball);
    EXPECT_FALSE(ball->ActiveInHierarchy());
    EXPECT_EQ(log.All().size(), 1U);
    EXPECT_EQ(pool.Alloc(), ball);
    const auto parked = pool.RootGo()->Child(0);
    pool.Destroy();
    // Destroy takes the parked clone with it, while the one handed out lives on.
    EXPECT_TRUE(ball && !parked);
}

}  // namespace
}  // namespace Zorn::Core
