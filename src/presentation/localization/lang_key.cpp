/*
 * Maps a device locale to a language key by looking for parts of its name, and a key to its list
 * position through a map that Initialize has to fill first.
 */
#include "presentation/localization/lang_key.h"

namespace I18n {

void LangKey::Initialize() {
    LangInfos.clear();
    // Until this has run, Index finds nothing and answers 0 for every key.
    for (std::size_t i = 0; i < LangList.size(); ++i) LangInfos[std::string(LangList[i])] = static_cast<int>(i);
}

std::string LangKey::Get(std::string_view systemLanguage) {
    // The third character has to end the language part, so "zh" and "zh_HK" pass while a longer
    // code such as "zha" does not.
    const bool chinese = systemLanguage.starts_with("zh") &&
                         (systemLanguage.size() == 2 || systemLanguage[2] == '-' || systemLanguage[2] == '_');
    if (!chinese) return std::string(LangList[0]);
    // "zh-Hant-TW" matches "Hant" and gives "zh-tw"; "zh-CN" matches none of the four and falls
    // through to "zh-cn".
    for (const auto* traditional : {"Hant", "TW", "HK", "MO"}) {
        if (systemLanguage.find(traditional) != std::string_view::npos) return std::string(LangList[2]);
    }
    return std::string(LangList[1]);
}

std::string LangKey::Get(int index) {
    return index >= 0 && index < static_cast<int>(LangList.size()) ? std::string(LangList[index]) : std::string();
}

int LangKey::Index(std::string_view lang) {
    const auto found = LangInfos.find(lang);
    return found == LangInfos.end() ? 0 : found->second;
}

}  // namespace I18n
