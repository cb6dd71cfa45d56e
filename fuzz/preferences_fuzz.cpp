#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/preferences.h"
#include "engine/device/typed_preferences.h"
#include "runtime/files.h"
#include "support/play.h"
#include "support/scratch_folder.h"
#include "support/target.h"

namespace {

using engine::PreferenceMap;

/// The names that the seed files hold, so that mutated files still hold entries that are looked up: those that the
/// sample's screens store, and those of the hand-made files.
constexpr std::array<std::string_view, 14> kNames = {"zorn.project",
                                                     "zorn.project.DisableEffect",
                                                     "zorn.project.DisableScreenEffect",
                                                     "zorn.project.EnableMusic",
                                                     "zorn.project.EnableSound",
                                                     "zorn.project.EnableVoice",
                                                     "zorn.project.GraphicLevel",
                                                     "zorn.project.MusicVolume",
                                                     "zorn.project.SoundVolume",
                                                     "zorn.project.VoiceVolume",
                                                     "I18n.Setting",
                                                     "Stats_FirstLaunch",
                                                     "value",
                                                     "secret"};

constexpr int kEncrypted = 0x100;

template <class... T>
struct Types {};

using AllTypes = Types<std::int32_t, float, bool, std::string, std::vector<float>, std::vector<std::int32_t>,
                       PreferenceMap<std::string>, PreferenceMap<std::int32_t>, PreferenceMap<float>,
                       PreferenceMap<std::int64_t>, PreferenceMap<double>, PreferenceMap<bool>>;

template <class... T>
void GetEach(engine::TypedPreferences& preferences, bool encrypted, Types<T...> /*types*/) {
    for (const auto name : kNames) ((void)preferences.Get<T>(name, {}, encrypted), ...);
}

/// Every entry read back as it was written, plain and encrypted: a check that the reading of damaged files has not
/// broken the store.
void CheckRoundTrip(engine::TypedPreferences& preferences) {
    const PreferenceMap<double> written{{"a", 0.5}, {"", -1}};
    for (const bool encrypted : {false, true}) {
        if (!preferences.Set("value", written, encrypted)) continue;  // no key could be made
        if (preferences.Get<PreferenceMap<double>>("value", {}, encrypted) != written)
            throw std::logic_error("A preference does not read back as it was written.");
    }
    (void)preferences.Save();
}

/// The first byte picks the type that the rest was written as. It goes in plain, and as if it had been encrypted.
void StoreValue(const std::filesystem::path& file, runtime::ByteView value) {
    if (value.empty()) return;
    engine::PreferenceFile stored(file);
    const int type = value[0] % static_cast<int>(std::variant_size_v<engine::PreferenceValue>);
    const runtime::Bytes bytes(value.begin() + 1, value.end());
    stored.Set({"value", type}, bytes);
    stored.Set({"value", type | kEncrypted}, bytes);
    if (!stored.Save()) throw std::logic_error("The preference file cannot be saved.");
}

/// The plain store over its own file: an integer or a text to a name.
void ReadPlain(const std::filesystem::path& folder) {
    engine::Preferences preferences(folder);
    for (const auto name : kNames) {
        (void)preferences.HasKey(name);
        (void)preferences.GetInt(name);
        (void)preferences.GetString(name);
    }
    preferences.SetString("value", "en-us");
    if (preferences.GetString("value") != "en-us")
        throw std::logic_error("A plain preference does not read back as it was written.");
    (void)preferences.Save();
}

}  // namespace

// The first byte picks what the rest is: the encrypted store's file, its key file, one value of that store, or the
// plain store's file.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    namespace fs = std::filesystem;
    const auto& folder = ScratchFolder("preferences");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto file = input.subspan(1);
    const auto kind = input[0] % 4;
    switch (kind) {
        case 0: runtime::ReplaceFile(folder / "typed_preferences.db", file); break;
        case 1: runtime::ReplaceFile(folder / "typed_preferences.key", file); break;
        case 2: StoreValue(folder / "typed_preferences.db", file); break;
        default: {
            runtime::ReplaceFile(folder / "preferences.db", file);
            ReadPlain(folder);
            return;
        }
    }
    engine::TypedPreferences preferences(folder);
    GetEach(preferences, true, AllTypes());
    // A value never sealed with this installation's key opens as nothing, which says nothing of the value.
    if (kind == 2) DisregardLoggedErrors();
    GetEach(preferences, false, AllTypes());
    CheckRoundTrip(preferences);
}
