/*
 * Hands each call on to the one BIManager and keeps only static settings. Init reads these when it
 * runs, so a script has to change them before that.
 */
#include "publisher_sdk/quill_stats_channel.h"

#include "publisher_sdk/developer_stats/bi_manager.h"

namespace Game {

using QuillStats::BIManager;

runtime::Task<> QuillStatsChannel::Init(engine::Ref<engine::Component>) {
    // The scheme and path are added here, so CollectionHost must contain neither.
    BIManager::getInstance().InitBi(_projectId, "qvm", _isDebug, "https://" + CollectionHost + "/collection/");
    // Nothing is awaited; co_return makes this function a coroutine.
    co_return;
}

void QuillStatsChannel::UpdateInfo(const Brae::TextMap& userInfo) {
    BIManager::getInstance().UpdateGameBiInfo(userInfo);
}

void QuillStatsChannel::UpdateGameUid(const std::string& value) { BIManager::getInstance().UpdateGameUid(value); }

void QuillStatsChannel::UpdateGameUnionId(const std::string& value) {
    BIManager::getInstance().UpdateGameUnionId(value);
}

void QuillStatsChannel::SendEvent(const std::string& key, const Brae::OptionalMap& param) {
    BIManager::getInstance().SendMsg(key, param);
}

void QuillStatsChannel::OnApplicationQuit() { BIManager::getInstance().OnDestroy(); }

}  // namespace Game
