#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/typed_preferences.h"
#include "runtime/files.h"
#include "support/scratch_folder.h"
#include "support/target.h"

namespace {

using engine::PreferenceMap;

/// The names that the seed files use, so that mutated files still hold entries that are looked up.
constexpr std::array<std::string_view, 2> kNames = {"value", "secret"};

template <class... T>
struct Types {};

using AllTypes = Types<std::int32_t, float, bool, std::string, std::vector<float>, std::vector<std::int32_t>,
                       PreferenceMap<std::string>, PreferenceMap<std::int32_t>, PreferenceMap<float>,
                       PreferenceMap<std::int64_t>, PreferenceMap<double>, PreferenceMap<bool>>;

template <class... T>
void GetEach(engine::TypedPreferences& preferences, Types<T...> /*types*/) {
    for (const auto name : kNames) {
        for (const bool encrypted : {false, true}) ((void)preferences.Get<T>(name, {}, encrypted), ...);
    }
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

}  // namespace

// The first byte picks what the rest is: the preference file, its key file, or one stored value, which is then
// given to every type, plain and encrypted.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    namespace fs = std::filesystem;
    const auto& folder = ScratchFolder("preferences");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto file = input.subspan(1);
    switch (input[0] % 3) {
        case 0: runtime::ReplaceFile(folder / "typed_preferences.db", file); break;
        case 1: runtime::ReplaceFile(folder / "typed_preferences.key", file); break;
        default: {
            engine::PreferenceFile stored(folder / "typed_preferences.db");
            constexpr int kEncrypted = 0x100;
            for (int type = 0; type < static_cast<int>(std::variant_size_v<engine::PreferenceValue>); ++type) {
                for (const auto name : kNames) {
                    stored.Set({std::string(name), type}, runtime::Bytes(file.begin(), file.end()));
                    stored.Set({std::string(name), type | kEncrypted}, runtime::Bytes(file.begin(), file.end()));
                }
            }
            if (!stored.Save()) throw std::logic_error("The preference file cannot be saved.");
        }
    }
    engine::TypedPreferences preferences(folder);
    GetEach(preferences, AllTypes());
    CheckRoundTrip(preferences);
}
