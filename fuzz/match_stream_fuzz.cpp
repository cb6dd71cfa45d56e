#include "../tests/presentation/fake_assets.h"
#include "engine/assets/text_asset.h"
#include "matchview/playback/g2_file_load.h"
#include "support/target.h"

/// Loads the bytes as a packaged match stream, which the scan indexes within the call, then unpacks every frame that
/// it indexed, which parses the events, and asks for what the events tell.
void Fuzz(runtime::ByteView input) {
    static const auto assets = Game::testing_support::FakeAssets::Install();
    assets->Add("stream", std::make_shared<engine::TextAsset>("stream", runtime::Bytes(input.begin(), input.end())));
    auto& loader = Game::DreyG2FileLoad::Instance();
    loader.OnStartLoadFile("stream", [] {});
    for (std::int32_t frame = 0; frame < loader.MaxPlayTime() && frame < 64; ++frame)
        (void)loader.GetSimMatchData(frame);
    std::int32_t home = 0;
    std::int32_t away = 0;
    loader.GetMatchNowTimeScore(home, away);
    (void)loader.GetNowTimeHalfJson(-1);
    (void)loader.GetHalfEndTimeStamp(1);
    (void)loader.GetGoalEventJson();
    (void)loader.GetNowGoalHlEndTime();
    loader.OnEndLoadAndParse();
}
