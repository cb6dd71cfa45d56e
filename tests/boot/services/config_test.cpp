#include <gmock/gmock.h>

#include "boot/services/config/game_consts.h"
#include "boot/services/config/launch_keys.h"
#include "boot/services/config/remote_cfg.h"
#include "boot/services/config/test_up_manager.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

void WriteStreaming(std::string_view name, std::string_view text) {
    runtime::ReplaceFile(runtime::JoinPath(engine::Application().streamingAssetsPath, name), text);
}

TEST(RemoteCfg, FallsBackWithOneErrorWhateverIsWrongWithTheFile) {
    const std::string good = R"({"Login": "https://l", "AssetsCDN": "https://cdn", "AssetsOSS": "https://oss"})";
    const struct {
        std::optional<std::string> file;
        bool fallback;
    } cases[] = {
        {std::nullopt, true},
        {"{not json", true},
        {R"({"Other": )" + good + "}", true},
        {R"({"LumoOnline": null})", true},
        {R"({"LumoOnline": 3})", true},
        {R"({"LumoOnline": )" + good + "}", false},
    };
    for (const auto& [file, fallback] : cases) {
        SCOPED_TRACE(file.value_or("no file"));
        if (file) WriteStreaming(RemoteCfg::kFileName, *file);
        const support::CapturedLog log;
        support::Await(RemoteCfg::Initialize());
        ASSERT_NE(RemoteCfg::Current(), nullptr);
        EXPECT_EQ(RemoteCfg::Current()->AssetsCDN, fallback ? RemoteCfg::Fallback().AssetsCDN : "https://cdn");
        EXPECT_EQ(log.Errors().size(), fallback ? 1U : 0U);
    }
    EXPECT_EQ(GameConsts::Path::GetCDNPath("/Client/"), "https://cdn/Client/");
    EXPECT_EQ(GameConsts::Path::GetOSSPath("x"), "https://ossx");
}

TEST(LaunchKeys, ChoosesTheListOfTheLanguageAndGivesEmptyTextsOutsideIt) {
    EXPECT_EQ(LaunchKeys::GetLocalText(0), "");
    WriteStreaming(LaunchKeys::LocalFileName, R"({"zh_cn": ["a", "b"], "zh_tw": ["c"]})");
    for (const auto& [locale, first] : std::vector<std::pair<std::string, std::string>>{
             {"zh-CN", "a"}, {"zh-Hant-TW", "c"}, {"zh-HK", "c"}, {"en-US", ""}, {"zu-ZA", ""}}) {
        SCOPED_TRACE(locale);
        engine::Device().locale = locale;
        support::Await(LaunchKeys::Initialize());
        EXPECT_EQ(LaunchKeys::GetLocalText(0), first);
    }
    engine::Device().locale = "zh-CN";
    LaunchKeys::InitSystemLanguage();
    EXPECT_EQ(LaunchKeys::GetLocalText(1), "b");
    EXPECT_EQ(LaunchKeys::GetLocalText(2), "");
    EXPECT_EQ(LaunchKeys::GetLocalText(-1), "");
}

TEST(LaunchKeys, TheAuthoringAidWritesTheBuiltInTexts) {
    engine::Node::Create("Writer")->AddComponent<TestUpManager>();
    support::StepFrames(1);
    engine::Device().locale = "zh-CN";
    support::Await(LaunchKeys::Initialize());
    EXPECT_EQ(LaunchKeys::GetLocalText(9), "重试");
    EXPECT_EQ(LaunchKeys::GetLocalText(10), "");

    // A broken file afterwards leaves the texts as they were.
    const support::CapturedLog log;
    WriteStreaming(LaunchKeys::LocalFileName, "[");
    support::Await(LaunchKeys::Initialize());
    EXPECT_EQ(LaunchKeys::GetLocalText(7), "确认");
    EXPECT_EQ(log.Errors().size(), 1U);
}

}  // namespace
}  // namespace Game
