#include <gmock/gmock.h>

#include "boot/services/caches/component_pool.h"
#include "boot/services/caches/ref_cache_manager.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using testing::ElementsAre;

std::shared_ptr<engine::Texture2D> MakeTexture(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->SetName(name);
    return texture;
}

TEST(RefCacheManager, KeepsAReleasedObjectForItsLifeAndGivesItBackMeanwhile) {
    auto& caches = RefCacheManager::instance();
    int dropped = 0;
    const auto count = [&](const EngineObjectPointer& obj) { dropped += obj ? 1 : 100; };
    const auto texture = MakeTexture("grass");
    caches.SaveCache(texture, "grass", 10, count);
    caches.ReleaseCache(texture);
    caches.Tick();
    EXPECT_EQ(caches.RetrieveCache(AnvilObjectType::Texture, "grass"), texture);
    caches.ReleaseCache(texture);
    caches.Tick();
    EXPECT_EQ(dropped, 0);
    caches.Tick();
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(caches.RetrieveCache(AnvilObjectType::Texture, "grass"), nullptr);

    // A second object under a live name only adds a user to the first.
    const auto first = MakeTexture("a");
    caches.SaveCache(first, "shared", 10, count);
    caches.SaveCache(MakeTexture("b"), "shared", 10, count);
    caches.ReleaseCache(first);
    caches.Tick();
    caches.Tick();
    EXPECT_EQ(caches.RetrieveCache(AnvilObjectType::Texture, "shared"), first);

    // With no life, a released object stays for good.
    const auto text = std::make_shared<engine::TextAsset>("cfg", runtime::Bytes());
    caches.SaveCache(text, "cfg", 0, count);
    caches.ReleaseCache(text);
    for (int i = 0; i < 5; ++i) caches.Tick();
    EXPECT_EQ(caches.Pool(AnvilObjectType::Config)->LiveCount(), 1);
    caches.Dispose();
    EXPECT_EQ(dropped, 3);
}

TEST(RefCacheManager, ADestroyCallbackMayCacheAnObjectOfANewKind) {
    auto& caches = RefCacheManager::instance();
    const auto texture = MakeTexture("old");
    const auto text = std::make_shared<engine::TextAsset>("cfg", runtime::Bytes());
    const auto clip = std::make_shared<engine::AudioClip>("beep", 1, 8000, std::vector<std::int16_t>{0});
    caches.SaveCache(texture, "old", 5,
                     [&](const EngineObjectPointer&) { caches.SaveCache(clip, "beep", 5, nullptr); });
    caches.SaveCache(text, "cfg", 5, nullptr);
    caches.ReleaseCache(texture);
    caches.Tick();
    EXPECT_EQ(caches.RetrieveCache(AnvilObjectType::Aduio, "beep"), clip);
}

TEST(RefCacheManager, SortsObjectsIntoKinds) {
    struct Odd final : engine::Object {};
    const auto texture = MakeTexture("t");
    const auto clip = std::make_shared<engine::AudioClip>("beep", 1, 8000, std::vector<std::int16_t>{0});
    const auto text = std::make_shared<engine::TextAsset>("cfg", runtime::Bytes());
    const auto node = engine::Node::Create("n");
    const Odd odd;
    const struct {
        const engine::Object* obj;
        AnvilObjectType kind;
    } cases[] = {
        {texture.get(), AnvilObjectType::Texture},
        {text.get(), AnvilObjectType::Config},
        {clip.get(), AnvilObjectType::Aduio},
        {node.Get(), AnvilObjectType::Other},
        {&odd, AnvilObjectType::None},
        {nullptr, AnvilObjectType::None},
    };
    for (const auto& [obj, kind] : cases) EXPECT_EQ(RefCacheManager::getAnvilAssetType(obj), kind);
}

TEST(RefCacheManager, LogsWhatItCannotHold) {
    const support::CapturedLog log;
    auto& caches = RefCacheManager::instance();
    struct Odd final : engine::Object {};
    caches.SaveCache(std::make_shared<Odd>(), "x", 10, nullptr);
    caches.ReleaseCache(nullptr);
    caches.ReleaseCache(engine::Ref<engine::Object>(MakeTexture("t")));
    caches.AddObjectToAutoDisposePool(nullptr, "p", 0, nullptr);
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::StartsWith("Unknown cache type: "), "Object you want to release is null!",
                            "Cache pool doesn't exist: Texture", "Argument is error: p 0"));
}

struct Resource : IDisposable {
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

TEST(RefCacheManager, DisposesPooledObjectsOnceTheirTimeIsUp) {
    auto& caches = RefCacheManager::instance();
    const auto kept = std::make_shared<Resource>();
    const auto taken = std::make_shared<Resource>();
    caches.AddObjectToAutoDisposePool(kept, "kept", 2, nullptr);
    caches.AddObjectToAutoDisposePool(taken, "taken", 2, nullptr);
    EXPECT_EQ(caches.RetrieveObjectFromDiposePool("taken"), taken);
    caches.Tick();
    EXPECT_EQ(kept->disposed, 0);
    support::StepSeconds(2);
    caches.Tick();
    EXPECT_EQ(kept->disposed, 1);
    EXPECT_EQ(taken->disposed, 0);
}

class Spark final : public engine::Component {};
class Extra final : public engine::Component {};

TEST(ComponentPool, ParksReturnedComponentsAndClonesWhenEmpty) {
    auto& pool = ComponentPool::Instance();
    const auto made = pool.GetPooledComponent<Spark>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetNode().Name(), "Spark");
    EXPECT_FALSE(made->GetNode().ActiveSelf());

    const auto node = engine::Node::Create("Effect");
    const auto spark = node->AddComponent<Spark>();
    node->AddComponent<Extra>();
    pool.AddToCache(spark);
    pool.AddToCache(spark);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(node->Components().size(), 1U);
    EXPECT_EQ(node->Parent()->Name(), "Spark_Pool");
    EXPECT_EQ(pool.Find(typeid(Spark))->Count(), 0);
    pool.Tick();
    EXPECT_EQ(pool.Find(typeid(Spark))->Count(), 1);
    EXPECT_EQ(pool.GetPooledComponent<Spark>(), spark);

    // Taken out and given back before it was placed anywhere: parked again, not lost under the pool's node.
    pool.AddToCache(spark);
    pool.Tick();
    EXPECT_EQ(pool.GetPooledComponent<Spark>(), spark);
}

TEST(ComponentPool, HoldsTwentyOneAtMost) {
    auto& pool = ComponentPool::Instance();
    std::vector<engine::Ref<Spark>> sparks;
    for (int i = 0; i < 22; ++i) sparks.push_back(engine::Node::Create("s")->AddComponent<Spark>());
    for (int i = 0; i < 20; ++i) pool.AddToCache(sparks[static_cast<std::size_t>(i)]);
    pool.Tick();
    pool.AddToCache(sparks[20]);
    pool.Tick();
    pool.AddToCache(sparks[21]);
    EXPECT_EQ(pool.Find(typeid(Spark))->Count(), 21);
    EXPECT_FALSE(sparks[21]);
    pool.ClearPool<Spark>();
    EXPECT_FALSE(sparks[0]);
    EXPECT_EQ(pool.Find(typeid(Spark)), nullptr);
}

}  // namespace
}  // namespace Game
