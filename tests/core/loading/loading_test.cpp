/*
 * Checks that loading work completes at the right time and releases what it holds. A request is
 * driven by a routine that finishes one frame later, so the tests can look at its wrapper before
 * and after completion. Clones and downloads are watched in the same way, by stepping frames or
 * running until a condition holds. The reference count of a test asset shows whether disposing
 * gave up the hold.
 */
#include <gmock/gmock.h>

#include "content/loading/asset.h"
#include "core/loading/asset_loader_request.h"
#include "core/loading/frame_instancer.h"
#include "core/loading/game_flow_level_manager.h"
#include "core/loading/web_request_assist.h"
#include "engine/scene/node.h"
#include "support/frames.h"
#include "support/loopback_server.h"

namespace Zorn::Core {
namespace {

using support::StepFrames;

// The request is taken by value so that the suspended routine keeps it alive until the next frame.
// It completes with itself as the result.
engine::Routine CompleteInTheNextFrame(std::shared_ptr<AssetLoaderRequest> request) {
    co_await engine::NextFrame();
    request->SetResult(request);
}

/// An asset that is held once, as a load leaves it.
std::shared_ptr<zorn::asset::Asset> HeldAsset() {
    auto asset = std::make_shared<zorn::asset::Asset>();
    asset->pathOrURL = "UI/Menu.prefab";
    // Raises the reference count to 1, the one hold that a finished wrapper gives back.
    asset->Load();
    return asset;
}

TEST(AssetAsyncLoaderRequest, HoldsItsRequestOnlyOnceItHasCompleted) {
    const auto asset = HeldAsset();
    auto request = std::make_shared<AssetLoaderRequest>("UI/Menu.prefab", false);
    request->BaseAsset = asset;
    const auto wrapper = AssetAsyncLoaderRequest::Allocate(request);
    std::shared_ptr<AssetLoaderRequest> heard;
    // The callback is added before the request starts, so the completion cannot be missed.
    wrapper->AddCompletionCallback([&heard](const std::shared_ptr<AssetLoaderRequest>& done) { heard = done; });
    request->Start(CompleteInTheNextFrame(request));
    // Until completion the wrapper gives no request, although it was allocated with one.
    EXPECT_EQ(wrapper->Request(), nullptr);
    EXPECT_FALSE(wrapper->IsCompleted());

    StepFrames();
    EXPECT_EQ(heard, request);
    EXPECT_EQ(wrapper->Request(), request);
    EXPECT_TRUE(wrapper->IsCompletedSuccessfully());
    wrapper->Dispose();
    // Disposing after completion gives back the single hold, taking the count from 1 to 0.
    EXPECT_EQ(asset->referenceCount(), 0);
    // A second Dispose is allowed and leaves the wrapper empty.
    wrapper->Dispose();
    EXPECT_EQ(wrapper->Request(), nullptr);
    EXPECT_EQ(wrapper->AsyncOperation(), nullptr);
}

TEST(AssetAsyncLoaderRequest, ReleasesNothingWhenDisposedBeforeItsCompletion) {
    const auto asset = HeldAsset();
    auto request = std::make_shared<AssetLoaderRequest>("UI/Menu.prefab", false);
    request->BaseAsset = asset;
    const auto wrapper = AssetAsyncLoaderRequest::Allocate(request);
    bool called = false;
    wrapper->AddCompletionCallback([&called](const std::shared_ptr<AssetLoaderRequest>&) { called = true; });
    request->Start(CompleteInTheNextFrame(request));
    // The routine is still waiting for its next frame here, so the request completes after its
    // wrapper has gone.
    wrapper->Dispose();
    StepFrames(2);
    EXPECT_FALSE(called);
    // The callback stays silent and the hold remains: a wrapper releases only what it received by
    // completion.
    EXPECT_EQ(asset->referenceCount(), 1);
}

TEST(AssetLoaderRequest, NamesItsSceneAfterTheFile) {
    // The folders and the ending are dropped, while the space in the name stays.
    EXPECT_EQ(AssetLoaderRequest("Assets/Scenes/Level 2.scene", engine::SceneMode::Single).GetSceneName(), "Level 2");
    const AssetLoaderRequest request("UI/Menu.prefab", true);
    // With no asset loaded yet, the conversion gives null.
    EXPECT_EQ(request.ConvertTo<engine::Node>(), nullptr);
    EXPECT_FALSE(request.IsScene);
}

TEST(FrameInstancer, MakesOneCloneInEachUpdateInTheOrderAsked) {
    auto& instancer = FrameInstancer::Instance();
    instancer.Initialize();
    const auto original = engine::Node::Create("Tree");
    std::vector<std::shared_ptr<FrameObject>> requests;
    for (int i = 0; i < 3; ++i) requests.push_back(instancer.InstantiateAsync(original));
    EXPECT_EQ(requests[2]->Index, 2);
    for (int frame = 0; frame < 3; ++frame) {
        // One Update serves one request, the oldest. After frame 0 only request 0 is complete,
        // after frame 1 requests 0 and 1, and so on.
        instancer.Update(0);
        StepFrames();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(requests[i]->IsCompleted(), i <= frame) << frame;
    }
    EXPECT_EQ(requests[0]->ResultGo->Name(), "Tree(Clone)");
    // The queue is empty now, and an update must cope with that.
    instancer.Update(0);

    instancer.Destroy();
    instancer.Initialize();
    // Numbering starts at 0 again after Destroy and Initialize.
    EXPECT_EQ(instancer.InstantiateAsync(original)->Index, 0);
}

TEST(WebRequestAssist, CompletesAFailedDownloadWithoutABody) {
    const auto failed = WebRequestAssist::DownloadFile(support::RefusingUrl());
    EXPECT_FALSE(failed->IsCompleted());
    ASSERT_TRUE(support::RunUntil([&] { return failed->IsCompleted(); }));
    // IsCompleted says that the download has ended either way, IsDone that it succeeded. Callers
    // have to check IsDone before using the body.
    EXPECT_FALSE(failed->IsDone);
    EXPECT_FALSE(failed->Text);
    EXPECT_FALSE(failed->Bytes);

    support::LoopbackServer server;
    server.Serve("/a", support::Reply{.body = "hello"});
    const auto fetched = WebRequestAssist::DownloadFile(server.Url("/a"));
    ASSERT_TRUE(support::RunUntil([&] { return fetched->IsCompleted(); }));
    EXPECT_TRUE(fetched->IsDone);
    EXPECT_EQ(fetched->Text, "hello");
}

TEST(GameFlowLevelManager, FindsNoCameraWithoutAMainCamera) {
    // The node only bears the name; that alone does not make it the main camera.
    engine::Node::Create("Camera");
    EXPECT_EQ(GameFlowLevelManager::Instance().GetMainCamera(), nullptr);
}

}  // namespace
}  // namespace Zorn::Core
