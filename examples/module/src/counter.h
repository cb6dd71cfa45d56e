#pragma once

#include <vector>

#include "core/hotfix/hotfix_mb.h"
#include "engine/ui/text.h"

namespace Clicks {

/// Counts the clicks on the screen's button, shows the count on its label, plays a sound and logs a line for each.
/// A script class in the hot-update form: a Zorn.Core.HotfixMBContainer in the screen's template makes it by its
/// class name, hands it the objects that the template names ("label"), and forwards its node's life to it.
class Counter final : public Zorn::Core::IHotfixMB {
public:
    void InitMB(const runtime::ValueList& /*objects*/) override {}
    void Awake_Proxy(engine::Ref<engine::Node> rGo, const std::vector<Zorn::Core::AnvilObject>& rObjs) override;
    void Start_Proxy() override {}
    void Update_Proxy() override {}
    void OnDestroy_Proxy() override {}
    void OnEnable_Proxy() override {}
    void OnDisable_Proxy() override {}

private:
    void OnClick();

    engine::Ref<engine::Text> mLabel;
    int mClicks = 0;
};

}  // namespace Clicks
