#include "core/loading/frame_instancer.h"

#include <utility>

#include "engine/scene/clone.h"

namespace Zorn::Core {
namespace {

void Clear(const std::shared_ptr<FrameObject>& record) {
    runtime::Require(record, "The frame object").Index = -1;
    record->TemplateGo = nullptr;
    record->ResultGo = nullptr;
    record->IsInstanced = false;
    record->IsCanceled = false;
    record->CompletionCallback = nullptr;
}

engine::Routine AwaitClone(std::shared_ptr<FrameObject> record) {
    while (!record->IsInstanced && !record->IsCanceled) co_await engine::NextFrame();
    if (record->IsInstanced) record->SetResult(record);
}

}  // namespace

FrameObjectPool::FrameObjectPool() : mObjectPool(std::make_shared<FrameObject>, Clear, Clear) {}

std::shared_ptr<FrameObject> FrameObjectPool::Alloc(std::int32_t nIndex, engine::Ref<engine::Node> rTemplateGo) {
    auto record = mObjectPool.Alloc();
    record->Index = nIndex;
    record->TemplateGo = rTemplateGo;
    return record;
}

void FrameInstancer::Initialize() {
    Destroy();
    mFrameObjectPool.emplace();
}

std::shared_ptr<FrameObject> FrameInstancer::InstantiateAsync(engine::Ref<engine::Node> rTemplateGo) {
    auto record = Pool().Alloc(mCountIndex++, rTemplateGo);
    mInstanceQueue.push_back(record);
    record->Start(AwaitClone(record));
    return record;
}

runtime::Task<engine::Ref<engine::Node>> FrameInstancer::Instantiate(engine::Ref<engine::Node> rTemplateGo) {
    const auto record = InstantiateAsync(rTemplateGo);
    co_await record->Task();
    const auto clone = record->ResultGo;
    Pool().Free(record);
    co_return clone;
}

void FrameInstancer::Update(float /*fDeltaTime*/) {
    if (mInstanceQueue.empty()) return;
    const auto record = std::move(mInstanceQueue.front());
    mInstanceQueue.pop_front();
    record->IsInstanced = true;
    record->ResultGo = engine::Instantiate(record->TemplateGo);
}

void FrameInstancer::Destroy() {
    mCountIndex = 0;
    for (const auto& record : std::exchange(mInstanceQueue, {})) record->Cancel();
    if (mFrameObjectPool) mFrameObjectPool->Destroy();
}

}  // namespace Zorn::Core
