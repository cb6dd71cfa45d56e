#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace I18n {

/// The languages that have tables, by key and by index; the per-language arrays of the localisers follow this order.
/// Main thread only.
class LangKey {
public:
    static constexpr std::array<std::string_view, 3> LangList{"en-us", "zh-cn", "zh-tw"};

    /// Fills the map from key to index.
    static void Initialize();

    /// The key for a device locale such as "zh-CN", "zh-Hant-TW" or "fr-FR": simplified or traditional Chinese,
    /// or else English.
    [[nodiscard]] static std::string Get(std::string_view systemLanguage);

    /// The key at an index, or empty outside the list.
    [[nodiscard]] static std::string Get(int index);

    /// The index of a key; a key outside the list counts as the first language.
    [[nodiscard]] static int Index(std::string_view lang);

    static inline std::map<std::string, int, std::less<>> LangInfos;
};

/// Where the language tables lie among the content.
struct PathProvider {
    static constexpr std::string_view BinaryAssetPath = "Config/GameLang";
};

}  // namespace I18n
