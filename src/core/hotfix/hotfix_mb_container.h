#pragma once

#include <string>
#include <vector>

#include "core/hotfix/hotfix_mb.h"
#include "engine/scene/component.h"

namespace Zorn::Core {

/// Hosts one script object of the gameplay module on its node: it makes the object by class name when it is created
/// and forwards its lifecycle to it, each hook one virtual call. Main thread only.
///
/// Made immediately, a class that the module lacks, or one that is no IHotfixMB, is an error of the creation hook.
/// With `BeforeILInit` it waits instead, retrying every 0.1 s of scaled time until a module is held; a class that the
/// module lacks still ends the wait with an error.
class HotfixMBContainer : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<HotfixMBContainer>& type);

    /// Sets the class and whether frames are forwarded, and makes the object at once unless it exists.
    void Initialize(std::string rHotfixName, bool bNeedUpdate);

    /// The object of the first entry of `Objects` of that name, as a `T`; null if none is, or it is no `T`.
    template <class T>
    [[nodiscard]] engine::Ref<T> Get(std::string_view rName) const {
        for (const auto& entry : mObjects) {
            if (entry.Name == rName) return entry.Object.As<T>();
        }
        return nullptr;
    }

    /// The script-side base class name, "{0}" filled with the class once the object is being made.
    [[nodiscard]] virtual std::string ParentType() const { return mParentType; }

    [[nodiscard]] const std::string& HotfixName() const { return mHotfixName; }
    void SetHotfixName(std::string name) { mHotfixName = std::move(name); }
    [[nodiscard]] const std::vector<AnvilObject>& Objects() const { return mObjects; }
    [[nodiscard]] bool NeedUpdate() const { return mNeedUpdate; }
    void SetNeedUpdate(bool needUpdate) { mNeedUpdate = needUpdate; }
    [[nodiscard]] bool BeforeILInit() const { return mBeforeILInit; }
    void SetBeforeILInit(bool beforeILInit) { mBeforeILInit = beforeILInit; }
    [[nodiscard]] IHotfixMB* MBHotfixObject() const { return mMBHotfixObj; }

protected:
    static constexpr const char* kParentTypeFormat = "Zorn.Hotfix.Core.THotfixMB`1<{0}>";

    void OnCreated() override { InitHotfixMB(); }
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    virtual void InitHotfixMB();

    /// Makes the object of `mHotfixName` and keeps it; null if no constructor took no arguments.
    IHotfixMB* Create();
    void AwakeScript();

    std::string mHotfixName;
    std::vector<AnvilObject> mObjects;
    bool mNeedUpdate = false;
    bool mBeforeILInit = false;
    IHotfixMB* mMBHotfixObj = nullptr;
    runtime::Value mMBHotfixOwner;
    std::string mParentType = kParentTypeFormat;

private:
    void OnFrame() override;

    engine::Routine CreateWhenLoaded();

    engine::RoutineHandle mCreating;
};

/// Hosts a panel's script class, which lives under the namespace prefix "VIVodi.".
class HotfixUIViewContainer final : public HotfixMBContainer {
public:
    static void Describe(runtime::TypeBuilder<HotfixUIViewContainer>& type) { type.Base<HotfixMBContainer>(); }

    [[nodiscard]] virtual std::string PanelBaseType() const { return "VIVodi.PanelBase"; }

protected:
    /// Makes "VIVodi." + the class at once, hands it the plain class name and then wakes it. What either call throws
    /// is also written to the standard output.
    void InitHotfixMB() override;
};

}  // namespace Zorn::Core
