#include "publisher_sdk/developer_stats/anvil_status_manager.h"

#include "engine/scene/scene.h"
#include "publisher_sdk/developer_stats/bi_utils.h"

namespace QuillStats {

void AnvilStatusListener::OnAppFocus(bool focused) {
    BIUtils::DLog("AnvilStatusListener focus:", focused);
    if (ListenerHandler) ListenerHandler(focused);
}

void AnvilStatusListener::OnAppPause(bool paused) { BIUtils::DLog("AnvilStatusListener pause:", paused); }

AnvilStatusManager::AnvilStatusManager()
    : anvilStatusListener(engine::Node::Create("BISdkListener")->AddComponent<AnvilStatusListener>()) {
    anvilStatusListener->ListenerHandler = AnvilListenerHadler;
    engine::KeepAcrossScenes(anvilStatusListener->GetNode());
}

void AnvilStatusManager::AnvilListenerHadler(bool focused) {
    Config::isActStats = focused;
    BIUtils::DLog("AnvilStatusManager Val::", focused);
}

}  // namespace QuillStats
