#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/device/installation_key.h"
#include "engine/device/preference_file.h"

namespace engine {

template <class T>
using PreferenceMap = std::map<std::string, T>;

/// The types that TypedPreferences holds. Files record a type by its position here, so new ones go at the end.
using PreferenceValue =
    std::variant<std::int32_t, float, bool, std::string, std::vector<float>, std::vector<std::int32_t>,
                 PreferenceMap<std::string>, PreferenceMap<std::int32_t>, PreferenceMap<float>,
                 PreferenceMap<std::int64_t>, PreferenceMap<double>, PreferenceMap<bool>>;

template <class T>
concept PreferenceType = std::is_constructible_v<PreferenceValue, std::in_place_type_t<T>>;

/// Preferences with one entry for each name, type and setting of `encrypted`: an entry is read and deleted only as it
/// was written. Changes last once they are saved. Main thread only.
class TypedPreferences {
public:
    /// The application's own, in its persistent data folder, opened by the first call. They are also saved when it
    /// pauses or quits.
    static TypedPreferences& Instance();

    explicit TypedPreferences(const std::filesystem::path& folder);

    /// Fails, with a log entry, only if the key for encryption can be neither read nor made.
    template <PreferenceType T>
    bool Set(std::string_view name, T value, bool encrypted = false) {
        return Store(name, PreferenceValue(std::in_place_type<T>, std::move(value)), encrypted);
    }

    /// `fallback` if there is no such entry or, with a log entry, if it is damaged.
    template <PreferenceType T>
    [[nodiscard]] T Get(std::string_view name, T fallback = {}, bool encrypted = false) {
        PreferenceValue value(std::in_place_type<T>, std::move(fallback));
        Load(name, value, encrypted);
        return std::get<T>(std::move(value));
    }

    template <PreferenceType T>
    void Delete(std::string_view name, bool encrypted = false) {
        mFile.Erase(KeyOf(name, PreferenceValue(std::in_place_type<T>), encrypted));
    }

    /// See PreferenceFile::Save.
    bool Save() { return mFile.Save(); }

private:
    static PreferenceFile::Key KeyOf(std::string_view name, const PreferenceValue& value, bool encrypted);
    bool Store(std::string_view name, const PreferenceValue& value, bool encrypted);
    void Load(std::string_view name, PreferenceValue& value, bool encrypted);
    const InstallationKey& EncryptionKey();

    PreferenceFile mFile;
    std::filesystem::path mKeyPath;
    std::optional<InstallationKey> mEncryptionKey;
};

}  // namespace engine
