/*
 * Writes through the two preference facades and reads back, partly from the shared typed store
 * underneath, to show which key and type an entry really has. The user facade's prefix is static
 * and changes with the primary key, while the system facade's is "System/".
 */
#include <gmock/gmock.h>

#include "boot/services/settings/prefs_utils.h"

namespace Game {
namespace {

TEST(PrefsUtils, EachFacadePutsItsPrefixBeforeTheName) {
    auto& store = engine::TypedPreferences::Instance();
    UserPrefsUtils::SetInt("zorn.project", 1);
    EXPECT_EQ(store.Get<std::int32_t>("zorn.project"), 1);

    // The slash is added to the key, so the same name now leads to a different entry.
    UserPrefsUtils::SetUserPrimaryKey("1001");
    EXPECT_EQ(UserPrefsUtils::UserPrimaryKey(), "1001/");
    UserPrefsUtils::SetInt("zorn.project", 2);
    EXPECT_EQ(store.Get<std::int32_t>("1001/zorn.project"), 2);
    EXPECT_EQ(UserPrefsUtils::GetInt("zorn.project"), 2);

    SystemPrefsUtils::SetFloat("soundVolume", 0.5F);
    EXPECT_EQ(store.Get<float>("System/soundVolume"), 0.5F);
    EXPECT_EQ(SystemPrefsUtils::UserPrimaryKey(), "System/");
}

TEST(PrefsUtils, AnEntryIsReadAndDeletedOnlyAsTheTypeAndFormItWasWrittenAs) {
    SystemPrefsUtils::SetInt("level", 3);
    // Does not replace the 3: an integer and a string can share one name.
    SystemPrefsUtils::SetString("level", "three");
    EXPECT_EQ(SystemPrefsUtils::GetFloat("level", 7.5F), 7.5F);
    // The third argument selects another stored form, in which nothing was written.
    EXPECT_EQ(SystemPrefsUtils::GetInt("level", 0, true), 0);
    EXPECT_EQ(SystemPrefsUtils::GetString("level", "none"), "three");

    SystemPrefsUtils::DeleteInt("level");
    EXPECT_EQ(SystemPrefsUtils::GetInt("level", -1), -1);
    EXPECT_EQ(SystemPrefsUtils::GetString("level"), "three");
    EXPECT_FALSE(SystemPrefsUtils::GetBool("missing"));
    EXPECT_TRUE(SystemPrefsUtils::GetBool("missing", true, false));
}

TEST(PrefsUtils, MapsKeepTheirTypes) {
    UserPrefsUtils::SetDict<std::int64_t>("scores", {{"a", 1}, {"b", 2}});
    EXPECT_EQ(UserPrefsUtils::GetDictStringLong("scores").at("b"), 2);
    // The values were written as 64-bit integers, so the 32-bit reader finds nothing.
    EXPECT_TRUE(UserPrefsUtils::GetDictStringInt("scores").empty());
    UserPrefsUtils::DeleteDictStringLong("scores");
    EXPECT_THAT(UserPrefsUtils::GetDictStringLong("scores", {{"z", 9}}), testing::SizeIs(1));
}

}  // namespace
}  // namespace Game
