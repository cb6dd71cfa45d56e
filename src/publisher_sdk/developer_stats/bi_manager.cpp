#include "publisher_sdk/developer_stats/bi_manager.h"

#include "publisher_sdk/developer_stats/bi_manager_imp.h"

namespace QuillStats {

BIManager& BIManager::getInstance() {
    static BIManager manager;
    return manager;
}

void BIManager::InitBi(const std::string& prod, const std::string& channel, bool isDebug, const std::string& url) {
    BIMangerImp::initBi(prod, channel, isDebug, url);
    if (!m_switchManager) m_switchManager.emplace();
}

void BIManager::UpdateGameBiInfo(const Brae::TextMap& eventMap) { BIMangerImp::updateGameBiInfo(eventMap); }

void BIManager::UpdateGameUid(const std::string& value) { BIMangerImp::updateGameUid(value); }

void BIManager::UpdateGameUnionId(const std::string& value) { BIMangerImp::updateGameUnionid(value); }

void BIManager::SendMsg(const std::string& action, const Brae::OptionalMap& extMap) {
    BIMangerImp::SendMsg(action, extMap);
}

void BIManager::OnDestroy() {
    m_textFileMgr.Stop();
    netManager.Stop();
    if (m_switchManager) m_switchManager->Stop();
}

}  // namespace QuillStats
