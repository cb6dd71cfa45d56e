#pragma once

#include <memory>

#include "core/async/async_request.h"

/// Waits as requests, for the gameplay scripts.
namespace Zorn::Core::WaitAsync {

class WaitForEndOfFrameRequest : public AsyncRequest<WaitForEndOfFrameRequest> {};

class WaitForSecondsRequest : public AsyncRequest<WaitForSecondsRequest> {
public:
    float Time = 0;
};

/// Completes when the routine that it is started with calls its SetResult.
class EnumeratorRequest : public AsyncRequest<EnumeratorRequest> {};

runtime::Task<std::shared_ptr<WaitForEndOfFrameRequest>> WaitForEndOfFrame();

/// In scaled time.
runtime::Task<std::shared_ptr<WaitForSecondsRequest>> WaitForSeconds(float fTime);

/// Logs the task's error as soon as it fails, however long others hold on to the task.
template <class T>
void WarpErrors(runtime::Task<T> rTask) {
    constexpr auto kWatch = [](runtime::Task<T> task) -> runtime::Task<> { co_await task; };
    kWatch(std::move(rTask));
}

}  // namespace Zorn::Core::WaitAsync
