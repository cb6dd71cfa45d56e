/*
 * Tests two preference stores by saving through one object and reading through another opened on
 * the same folder, so that values have to pass through the disk. Beyond plain round trips the
 * tests cover a pause of the application, encryption, bytes written by hand, a damaged file and a
 * process killed while it saves.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/device/application.h"
#include "engine/device/preferences.h"
#include "engine/device/typed_preferences.h"
#include "engine/loop/loop.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PreferenceStore : testing::Test {
    support::TemporaryFolder folder;
    support::CapturedLog log;
};

TEST_F(PreferenceStore, KeepsWhatWasSavedWithOneTypeToAName) {
    // The length is passed because of the zero byte inside: without it the string would end after
    // 22 characters.
    const std::string awkward("'; DROP TABLE entries;\0--", 25);
    Preferences written(folder / "new");
    written.SetInt("changes type", 7);
    ASSERT_TRUE(written.Save());
    // Replaces the saved number under the same name, so GetInt below must fall back to 3, while
    // the empty text still counts as present.
    written.SetString("changes type", "");
    written.SetString(awkward, awkward);
    written.SetInt("", -1);
    ASSERT_TRUE(written.Save());
    written.SetInt("unsaved", 1);

    const Preferences read(folder / "new");
    EXPECT_EQ(read.GetInt("changes type", 3), 3);
    EXPECT_EQ(read.GetString("changes type", "absent"), "");
    EXPECT_EQ(read.GetString(awkward), awkward);
    EXPECT_EQ(read.GetInt(""), -1);
    EXPECT_TRUE(read.HasKey("changes type"));
    EXPECT_FALSE(read.HasKey("unsaved"));
}

TEST_F(PreferenceStore, OfTheApplicationIsSavedWhenItPauses) {
    Preferences::Instance().SetInt("a", 1);
    TypedPreferences::Instance().Set("b", 2);
    // Nothing here calls Save, so the pause alone has to write both stores.
    SetPaused(true);

    EXPECT_EQ(Preferences(Application().persistentDataPath).GetInt("a"), 1);
    EXPECT_EQ(TypedPreferences(Application().persistentDataPath).Get<int>("b"), 2);
}

TEST_F(PreferenceStore, KeepsTypedEntriesOfOneNameApart) {
    const PreferenceMap<std::string> texts{{"a", "x"}, {"", ""}};
    const PreferenceMap<bool> flags{{"on", true}, {"off", false}};
    TypedPreferences written(folder.Path());
    written.Set("k", 1);
    written.Set("k", 2, true);
    // Here true is the value, a bool; in the line above it is the third argument, which asks for
    // encryption.
    written.Set("k", true);
    written.Set("k", 0.5F);
    written.Set("k", std::vector{1.5F, -2.0F});
    written.Set("k", texts);
    written.Set("k", flags, true);
    written.Save();
    // Takes away the plain int only: the encrypted 2 of the same name and type has to survive.
    written.Delete<int>("k");
    written.Save();

    TypedPreferences read(folder.Path());
    EXPECT_EQ(read.Get("k", -1), -1);
    EXPECT_EQ(read.Get("k", -1, true), 2);
    EXPECT_TRUE(read.Get<bool>("k"));
    EXPECT_EQ(read.Get<float>("k"), 0.5F);
    EXPECT_THAT(read.Get<std::vector<float>>("k"), ElementsAre(1.5F, -2.0F));
    EXPECT_EQ(read.Get<PreferenceMap<std::string>>("k"), texts);
    EXPECT_EQ(read.Get<PreferenceMap<bool>>("k", {}, true), flags);
    EXPECT_TRUE(read.Get<PreferenceMap<bool>>("k").empty());
}

TEST_F(PreferenceStore, EncryptsUnderAPrivateKeyOfTheInstallation) {
    TypedPreferences written(folder.Path());
    written.Set<std::string>("token", "open sesame", true);
    written.Save();

    using std::filesystem::perms;
    const auto key = folder / "typed_preferences.key";
    EXPECT_EQ(status(key).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(runtime::Contains(runtime::AsText(runtime::ReadFile(folder / "typed_preferences.db")), "sesame"));
    EXPECT_EQ(TypedPreferences(folder.Path()).Get<std::string>("token", "", true), "open sesame");

    // Without the old key the text cannot be decrypted, so the reader gives the caller's fallback
    // and logs one error that names the entry.
    remove(key);
    EXPECT_EQ(TypedPreferences(folder.Path()).Get<std::string>("token", "lost", true), "lost");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("'token'")));
}

TEST_F(PreferenceStore, ReadsAnEntryWrittenByHand) {
    PreferenceFile file(folder / "typed_preferences.db");
    // The last four bytes are the 300 expected below, lowest first: 0x2C + 1 * 256 = 44 + 256. The
    // entry "cut" differs only in its first byte, which promises a second pair that never comes,
    // and has to read as empty rather than as half a map.
    file.Set({"map", 7}, {1, 2, 'h', 'p', 0x2C, 1, 0, 0});
    file.Set({"cut", 7}, {2, 2, 'h', 'p', 0x2C, 1, 0, 0});
    file.Save();

    TypedPreferences read(folder.Path());
    EXPECT_THAT(read.Get<PreferenceMap<int>>("map"), ElementsAre(testing::Pair("hp", 300)));
    EXPECT_THAT(read.Get<PreferenceMap<int>>("cut"), testing::IsEmpty());
}

TEST_F(PreferenceStore, StartsOverBesideADamagedFile) {
    runtime::ReplaceFile(folder / "preferences.db", std::string(4096, 'x'));
    Preferences preferences(folder.Path());
    preferences.SetInt("a", 1);

    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("a"), 1);
    // The damaged file is set aside and not deleted, and opening the folder a second time logs no
    // further error.
    EXPECT_TRUE(runtime::FileExists(folder / "preferences.db.damaged"));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(PreferenceStore, LosesNothingToAKillInTheMiddleOfASave) {
    Preferences preferences(folder.Path());
    preferences.SetInt("a", 1);
    preferences.Save();

    const auto dieWhileTheFileGrows = [&] {
        const rlimit limit{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The signal comes with the write that would pass 100,000 bytes, in the middle of the
        // large text. SIGKILL then ends the process without running any cleanup.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        preferences.SetInt("a", 2);
        preferences.SetString("large", std::string(1'000'000, 'x'));
        preferences.Save();
    };
    // The statement runs in a child process, so the file limit and the handler do not reach the
    // tests that follow.
    EXPECT_EXIT(dieWhileTheFileGrows(), testing::KilledBySignal(SIGKILL), "");

    const Preferences after(folder.Path());
    EXPECT_EQ(after.GetInt("a"), 1);
    EXPECT_FALSE(after.HasKey("large"));
}

}  // namespace
}  // namespace engine
