/*
 * Follows the settings record between configuration text, memory and the preference store.
 * `Initialize` decides by the stored flag "zorn.project" whether this is a first start, which
 * installs defaults and returns false, or a later one, which loads the stored values and returns
 * true. The views for display and audio edit the one current record, and their setters also write
 * to the store.
 */
#include <gmock/gmock.h>

#include "boot/services/settings/prefs_utils.h"
#include "boot/services/settings/system_setting.h"
#include "engine/device/application.h"
#include "support/captured_log.h"

namespace Game {
namespace {

TEST(SystemSetting, AFirstStartInstallsAndStoresTheDefaults) {
    const support::CapturedLog log;
    UserPrefsUtils::SetUserPrimaryKey("1001");
    EXPECT_FALSE(SystemSetting::Initialize());
    EXPECT_THAT(log.Errors(), testing::ElementsAre("ConfSystemSetting is null~~~~"));
    auto& store = engine::TypedPreferences::Instance();
    // The fallback of -1 differs from the default of 0, so a 0 here proves that the entry was
    // written.
    EXPECT_EQ(store.Get<std::int32_t>("1001/zorn.project.GraphicLevel", -1), 0);
    EXPECT_EQ(store.Get<float>("1001/zorn.project.VoiceVolume", -1), 0);
    EXPECT_EQ(store.Get<bool>("1001/zorn.project", true), true);  // not written yet

    SystemSetting::audio_setting().set_music_volume(0.25F);
    EXPECT_EQ(SystemSetting::curSystemSetting()->audio->music_volume, 0.25F);
    EXPECT_EQ(store.Get<float>("1001/zorn.project.MusicVolume"), 0.25F);
    // Saving with true sets the flag that makes the next start a later one.
    SystemSetting::save(true);
    EXPECT_TRUE(store.Get<bool>("1001/zorn.project"));
}

TEST(SystemSetting, ALaterStartReadsTheStoredValuesIntoTheRecordThatEveryViewEdits) {
    // Stands in for an earlier run: without this flag the values below would not be loaded.
    UserPrefsUtils::SetBool("zorn.project", true);
    UserPrefsUtils::SetInt("zorn.project.GraphicLevel", 2);
    UserPrefsUtils::SetFloat("zorn.project.SoundVolume", 0.5F);
    auto& display = SystemSetting::display_setting();
    (void)display.graphic_level();  // bound before the start, as a settings screen may be
    EXPECT_TRUE(SystemSetting::Initialize());
    EXPECT_EQ(SystemSetting::curSystemSetting()->display->graphic_level, 2);
    // The view was used before the record was loaded, so it must not hold on to the earlier one.
    EXPECT_EQ(display.graphic_level(), 2);
    EXPECT_EQ(SystemSetting::audio_setting().sound_volume(), 0.5F);
    EXPECT_FALSE(SystemSetting::audio_setting().enable_music());
    display.set_graphic_level(1);
    EXPECT_EQ(SystemSetting::curSystemSetting()->display->graphic_level, 1);

    // What was stored is there for the next process.
    UserPrefsUtils::Save();
    // A second store opened on the same folder sees only what reached the disk.
    engine::TypedPreferences reopened(engine::Application().persistentDataPath);
    EXPECT_EQ(reopened.Get<std::int32_t>("zorn.project.GraphicLevel"), 1);
    // The music switch was never set here, yet false is read in place of the fallback true, so
    // loaded defaults are stored too.
    EXPECT_EQ(reopened.Get<bool>("zorn.project.EnableMusic", true), false);
}

TEST(SystemSetting, ParsesItsConfigurationText) {
    const auto settings = ConfSystemSetting::Parse(
        R"({"display": {"graphic_level": 3, "disable_fx": true}, "audio": {"music_volume": 0.5}})");
    ASSERT_TRUE(settings && settings->display && settings->audio);
    EXPECT_EQ(settings->display->graphic_level, 3);
    EXPECT_TRUE(settings->display->disable_fx);
    EXPECT_EQ(settings->audio->music_volume, 0.5F);
    // Empty text gives no record, while "{}" gives a record whose parts are null. Broken JSON and
    // a value of the wrong type both throw.
    EXPECT_EQ(ConfSystemSetting::Parse(""), nullptr);
    EXPECT_EQ(ConfSystemSetting::Parse("{}")->audio, nullptr);
    EXPECT_THROW((void)ConfSystemSetting::Parse("{"), runtime::FormatError);
    EXPECT_THROW((void)ConfSystemSetting::Parse(R"({"display": {"graphic_level": "x"}})"), runtime::FormatError);
}

}  // namespace
}  // namespace Game
