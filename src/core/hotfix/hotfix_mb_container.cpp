#include "core/hotfix/hotfix_mb_container.h"

#include <cstdio>
#include <exception>

#include "core/hotfix/hotfix_manager.h"
#include "engine/loop/wait.h"
#include "runtime/format.h"

namespace Zorn::Core {

void HotfixMBContainer::Describe(runtime::TypeBuilder<HotfixMBContainer>& type) {
    type.Base<engine::Component>()
        .Field("mHotfixName", &HotfixMBContainer::mHotfixName)
        .Field("mObjects", &HotfixMBContainer::mObjects)
        .Field("mNeedUpdate", &HotfixMBContainer::mNeedUpdate)
        .Field("mBeforeILInit", &HotfixMBContainer::mBeforeILInit);
}

void HotfixMBContainer::Initialize(std::string rHotfixName, bool bNeedUpdate) {
    mHotfixName = std::move(rHotfixName);
    mNeedUpdate = bNeedUpdate;
    InitHotfixMB();
}

void HotfixMBContainer::InitHotfixMB() {
    if (mMBHotfixObj || mHotfixName.empty()) return;
    mParentType = runtime::Format(ParentType(), mHotfixName);
    if (mBeforeILInit) {
        // One wait is enough; a second would wake the object twice.
        if (!mCreating.IsRunning()) mCreating = StartRoutine(CreateWhenLoaded());
        return;
    }
    Create();
    AwakeScript();
}

IHotfixMB* HotfixMBContainer::Create() {
    const auto made = HotfixManager::Instance().Instantiate(mHotfixName);
    if (made->Object.IsNull()) return nullptr;
    auto* script = made->Object.Object<IHotfixMB>();
    if (!script) throw runtime::CastError(runtime::Format("The class '{0}' is no IHotfixMB.", mHotfixName));
    mMBHotfixOwner = made->Object;
    mMBHotfixObj = script;
    return script;
}

void HotfixMBContainer::AwakeScript() {
    if (!mMBHotfixObj) {
        throw runtime::InvalidOperationError(
            runtime::Format("The class '{0}' gave no script object for '{1}'.", mHotfixName, GetNode().Name()));
    }
    mMBHotfixObj->Awake_Proxy(GetNode(), mObjects);
}

engine::Routine HotfixMBContainer::CreateWhenLoaded() {
    // The module may come later than the scene that names its classes; until it does there is nothing to ask.
    while (!mMBHotfixObj) {
        co_await engine::WaitSeconds(0.1f);
        if (HotfixManager::Instance().HasModule()) Create();
    }
    AwakeScript();
}

void HotfixMBContainer::OnStarted() {
    if (mMBHotfixObj) mMBHotfixObj->Start_Proxy();
}

void HotfixMBContainer::OnFrame() {
    if (mNeedUpdate && mMBHotfixObj) mMBHotfixObj->Update_Proxy();
}

void HotfixMBContainer::OnEnabled() {
    if (mMBHotfixObj) mMBHotfixObj->OnEnable_Proxy();
}

void HotfixMBContainer::OnDisabled() {
    if (mMBHotfixObj) mMBHotfixObj->OnDisable_Proxy();
}

void HotfixMBContainer::OnDestroyed() {
    if (mMBHotfixObj) mMBHotfixObj->OnDestroy_Proxy();
    mObjects.clear();
    mMBHotfixObj = nullptr;
    mMBHotfixOwner = {};
}

void HotfixUIViewContainer::InitHotfixMB() {
    if (mMBHotfixObj || mHotfixName.empty()) return;
    mParentType = runtime::Format(ParentType(), PanelBaseType());
    const auto name = mHotfixName;
    mHotfixName = "VIVodi." + name;
    Create();
    try {
        if (!mMBHotfixObj) AwakeScript();  // reports the missing object
        mMBHotfixObj->InitMB({name});
        AwakeScript();
    } catch (const std::exception& error) {
        std::fprintf(stdout, "%s\n", error.what());
        throw;
    }
}

}  // namespace Zorn::Core
