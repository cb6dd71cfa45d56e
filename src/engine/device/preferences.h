#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/preference_file.h"

namespace engine {

/// The plain preferences: one integer or text to a name. Changes last once they are saved. Main thread only.
class Preferences {
public:
    /// The application's own, in its persistent data folder. They are also saved when it pauses or quits.
    static Preferences& Instance();

    explicit Preferences(const std::filesystem::path& folder);

    [[nodiscard]] bool HasKey(std::string_view name) const;

    /// These give `fallback` also where the name holds the other type.
    [[nodiscard]] std::int32_t GetInt(std::string_view name, std::int32_t fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view name, std::string_view fallback = "") const;

    void SetInt(std::string_view name, std::int32_t value);
    void SetString(std::string_view name, std::string_view value);

    /// See PreferenceFile::Save.
    bool Save() { return mFile.Save(); }

private:
    PreferenceFile mFile;
};

}  // namespace engine
