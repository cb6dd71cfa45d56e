#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "core/async/async_request.h"
#include "core/base/singleton.h"
#include "core/pools/object_pool.h"
#include "engine/scene/node.h"

namespace Zorn::Core {

/// One request for a clone.
class FrameObject : public AsyncRequest<FrameObject> {
public:
    /// The request's number; -1 while it is in the pool.
    std::int32_t Index = -1;
    engine::Ref<engine::Node> TemplateGo;
    engine::Ref<engine::Node> ResultGo;
    bool IsInstanced = false;
};

class FrameObjectPool {
public:
    FrameObjectPool();

    [[nodiscard]] std::shared_ptr<FrameObject> Alloc(std::int32_t nIndex, engine::Ref<engine::Node> rTemplateGo);
    void Free(std::shared_ptr<FrameObject> rFrameObject) { mObjectPool.Free(std::move(rFrameObject)); }
    void Destroy() { mObjectPool.Destroy(); }

private:
    TObjectPool<std::shared_ptr<FrameObject>> mObjectPool;
};

/// Spreads cloning over frames: each Update serves the oldest request, and only that one. The gameplay calls Update.
/// Asking for a clone before Initialize throws InvalidOperationError. Main thread only.
class FrameInstancer : public TSingleton<FrameInstancer> {
public:
    void Initialize();

    /// The request completes in the frame step after its clone is made. The caller may then give it to Pool's Free.
    std::shared_ptr<FrameObject> InstantiateAsync(engine::Ref<engine::Node> rTemplateGo);

    /// The clone alone; the request goes back to the pool.
    runtime::Task<engine::Ref<engine::Node>> Instantiate(engine::Ref<engine::Node> rTemplateGo);

    /// Throws if the template has been destroyed; its request then completes without a clone.
    void Update(float fDeltaTime);

    /// Cancels the requests that are still queued.
    void Destroy();

    [[nodiscard]] FrameObjectPool& Pool() { return runtime::Require(mFrameObjectPool, "The instancer's pool"); }

private:
    friend TSingleton;
    FrameInstancer() = default;

    std::int32_t mCountIndex = 0;
    std::deque<std::shared_ptr<FrameObject>> mInstanceQueue;
    std::optional<FrameObjectPool> mFrameObjectPool;
};

}  // namespace Zorn::Core
