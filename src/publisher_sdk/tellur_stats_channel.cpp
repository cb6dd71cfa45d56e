/*
 * Sends events through BeaconSdkWrapper, each with the latest level and diamond count, which are 0
 * until set.
 */
#include "publisher_sdk/tellur_stats_channel.h"

#include "publisher_sdk/beacon_sdk_wrapper.h"

namespace Game {

using Beacon::BeaconSdkWrapper;

// Takes one step per frame until the wrapper reports that it is done; if the first step does, no
// frame is waited for.
runtime::Task<> TellurStatsChannel::Init(engine::Ref<engine::Component>) {
    while (!BeaconSdkWrapper::Instance().StepInitialization()) co_await engine::NextFrame();
}

void TellurStatsChannel::UpdateGameUid(const std::string& value) { BeaconSdkWrapper::Instance().SetUserID(value); }

void TellurStatsChannel::SendEvent(const std::string& key, const Brae::OptionalMap& param) {
    BeaconSdkWrapper::Instance().LogCustomEvent(key, "", "", "", _diamondCnt, _gameLevel, param);
}

void TellurStatsChannel::OnApplicationQuit() { BeaconSdkWrapper::Instance().OnApplicationQuit(); }

}  // namespace Game
