/*
 * Supplies the shared values that need code at run time: two lists built once on first use, a
 * colour filled in when read, and a setting looked up on each call.
 */
#include "boot/services/common/string_define.h"

#include "boot/services/config/service_settings.h"

namespace Game {

const std::vector<std::string>& StringDefine::AnimationIdleAndRun() {
    static const std::vector<std::string> states{std::string(Idle), std::string(Run)};
    return states;
}

const engine::Color& StringDefine::WorldResNameColor() {
    // White counts as "not set", so a colour assigned earlier survives, while assigning white
    // later brings this default back on the next read.
    if (worldResNameColor == engine::kWhite) worldResNameColor = {1, 0.972549F, 0.827451F, 1};
    return worldResNameColor;
}

std::string StringDefine::TroopModel(std::string_view kind, std::int32_t size) {
    return "bing_" + std::string(kind) + std::to_string(size);
}

const std::vector<std::string>& StringDefine::TroopModels() {
    static const auto models = [] {
        std::vector<std::string> names;
        // Seven kinds in five sizes give 35 names, from "bing_allbing2" to "bing_cavalry12".
        for (const auto kind : TroopKinds) {
            for (const auto size : TroopSizes) names.push_back(TroopModel(kind, size));
        }
        return names;
    }();
    return models;
}

const std::string& StringDefine::QA_TEST_CODE() { return Settings().qaTestCode; }

}  // namespace Game
