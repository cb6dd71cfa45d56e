#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/hotfix/hotfix_mb.h"
#include "engine/native/gameplay_module.h"

namespace demo {

/// The code on the host's event bus under which the scripts tell what happens to them.
constexpr int kLifecycle = 9000;

void Tell(std::string what) { Zorn::Core::EventManager::Emit(kLifecycle, {std::move(what)}); }

/// Turns its node a degree a frame and tells each step of its life.
class Spinner : public Zorn::Core::IHotfixMB {
public:
    void InitMB(const runtime::ValueList& objects) override {
        Tell(fmt::format("init {}", objects.empty() ? "" : objects[0].ToString()));
    }

    void Awake_Proxy(engine::Ref<engine::Node> rGo, const std::vector<Zorn::Core::AnvilObject>& rObjs) override {
        mNode = rGo;
        Tell(fmt::format("awake {} {}", rGo->Name(), rObjs.size()));
    }

    void Start_Proxy() override { Tell("start"); }

    void Update_Proxy() override {
        mNode->SetLocalEulerAngles(mNode->LocalEulerAngles() + engine::Vector3(0, 1, 0));
        Tell("update");
    }

    void OnDestroy_Proxy() override { Tell("destroy"); }
    void OnEnable_Proxy() override { Tell("enable"); }
    void OnDisable_Proxy() override { Tell("disable"); }

private:
    engine::Ref<engine::Node> mNode;
};

/// A panel, under the namespace that panels live in.
class Shop final : public Spinner {};

/// A class with a constructor that takes an argument, and a static method.
class Counter {
public:
    explicit Counter(std::int32_t start) : count(start) {}

    static std::int32_t Twice(std::int32_t number) { return 2 * number; }

    std::int32_t count;
};

void RegisterTypes(runtime::Module& module) {
    module.Add<Spinner>("Demo.Spinner").Implements<Zorn::Core::IHotfixMB>();
    module.Add<Shop>("VIVodi.Shop").Base<Spinner>();
    module.Add<Counter>("Demo.Counter")
        .Constructor<std::int32_t>()
        .Field("count", &Counter::count)
        .Method("Twice", &Counter::Twice, runtime::Access::NonPublic);
}

}  // namespace demo

ZORN_GAMEPLAY_MODULE("Game.Hotfix", demo::RegisterTypes)
