/*
 * Steps frames by hand to pin when requests complete, when their awaiting code resumes and when
 * their host nodes go. Each test starts a coroutine or a wait, advances a known number of frames
 * and then reads the state or a trace string to which the callbacks append.
 */
#include <gmock/gmock.h>

#include "core/async/wait_async.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace Zorn::Core {
namespace {
using support::StepFrames;
using Request = WaitAsync::EnumeratorRequest;

int HostCount() { return engine::FindNode("___CoroutineRoot")->ChildCount(); }

// The result is set after the given number of frames, in the very first step for 0. The traces
// never contain "resumed", so a request must stop its routine once it has completed.
engine::Routine CompleteAfter(std::shared_ptr<Request> request, int frames, std::string* trace) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    request->SetResult(request);
    co_await engine::NextFrame();
    *trace += "resumed ";
}

runtime::Task<> RunTwice(std::shared_ptr<Request> request, std::string* trace) {
    for (const char* run : {"1", "2"}) {
        // The awaiting code resumes before the callback runs, and it installs callback 2 without
        // suspending in between. That "callback1" still follows "awaited1" shows that the request
        // has taken out the first callback by then.
        request->CompletionCallback = [trace, run](const auto&) { *trace += std::string("callback") + run + " "; };
        request->Start(CompleteAfter(request, 1, trace));
        co_await request->Task();
        *trace += std::string("awaited") + run + " ";
    }
}

TEST(AsyncRequest, CanBeRestartedByTheCodeThatAwaitsIt) {
    std::string trace;
    auto request = std::make_shared<Request>();
    const std::weak_ptr watched = request;
    RunTwice(std::move(request), &trace);
    StepFrames(4);
    EXPECT_EQ(trace, "awaited1 callback1 awaited2 callback2 ");
    EXPECT_EQ(HostCount(), 0);
    // The coroutine owned the last reference, so a finished request must not be kept alive by its
    // own callback or routine.
    EXPECT_TRUE(watched.expired());
}

TEST(AsyncRequest, MayCompleteInItsFirstStepOrBeCanceled) {
    std::string trace;
    const auto request = std::make_shared<Request>();
    EXPECT_EQ(request->Start(CompleteAfter(request, 0, &trace)).Task().Result(), request);
    EXPECT_EQ(HostCount(), 0);

    const auto task = request->Start(CompleteAfter(request, 3, &trace)).Task();
    request->Cancel();
    EXPECT_EQ(task.Status(), runtime::TaskStatus::Canceled);
    // Canceling settles the task at once, while the host node is still there at this moment.
    EXPECT_EQ(HostCount(), 1);
    // Five frames are more than the three the routine needed, so it would have completed had it
    // gone on.
    StepFrames(5);
    EXPECT_FALSE(request->IsCompleted());
    EXPECT_EQ(trace, "");
}

engine::Routine OneFrame() { co_await engine::NextFrame(); }

TEST(CoroutineRequest, EndsAFrameBeforeItsHandlerGoes) {
    CoroutineBoolRequest request;
    EXPECT_TRUE(request.Start(OneFrame()).KeepWaiting());
    StepFrames();
    EXPECT_FALSE(request.KeepWaiting());
    EXPECT_TRUE(request.Handler);
    StepFrames();
    EXPECT_FALSE(request.Handler);
}

TEST(WaitAsync, WaitsAcrossASceneLoad) {
    const auto seconds = WaitAsync::WaitForSeconds(0.1F);
    const auto endOfFrame = WaitAsync::WaitForEndOfFrame();
    WaitAsync::WaitForSeconds(1000);
    engine::Scene::Open("next", engine::SceneMode::Single);
    StepFrames(4);
    EXPECT_TRUE(endOfFrame.IsDone());
    // The wait of 0.1 seconds is still open after four frames and over after the fifth, although
    // the scene was replaced in between.
    EXPECT_FALSE(seconds.IsDone());
    StepFrames();
    EXPECT_EQ(seconds.Result()->Time, 0.1F);
}

}  // namespace
}  // namespace Zorn::Core
