/*
 * Each wait starts a request whose routine completes it after the engine's wait, and returns the
 * request's task.
 */
#include "core/async/wait_async.h"

namespace Zorn::Core::WaitAsync {
namespace {

// The routine's own pointer keeps the request alive after the starting function has returned, and
// serves as its result too.
template <class Request>
engine::Routine CompleteAfter(std::shared_ptr<Request> request, engine::Wait wait) {
    co_await wait;
    request->SetResult(request);
}

}  // namespace

runtime::Task<std::shared_ptr<WaitForEndOfFrameRequest>> WaitForEndOfFrame() {
    const auto request = std::make_shared<WaitForEndOfFrameRequest>();
    return request->Start(CompleteAfter(request, engine::EndOfFrame())).Task();
}

runtime::Task<std::shared_ptr<WaitForSecondsRequest>> WaitForSeconds(float fTime) {
    const auto request = std::make_shared<WaitForSecondsRequest>();
    request->Time = fTime;
    return request->Start(CompleteAfter(request, engine::WaitSeconds(fTime))).Task();
}

}  // namespace Zorn::Core::WaitAsync
