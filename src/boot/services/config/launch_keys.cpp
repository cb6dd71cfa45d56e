/*
 * Loads the start-up texts in three languages from a JSON file and serves them by index in the
 * device's language. Initialize fills _localText, then InitSystemLanguage points _keysList at one
 * of its lists, and GetLocalText reads through that pointer. The pointer owns nothing, so it has
 * to be chosen anew whenever _localText is replaced. BuiltInTexts needs neither the file nor that
 * order.
 */
#include "boot/services/config/launch_keys.h"

#include "core/utility/file_loader.h"
#include "core/utility/log.h"
#include "engine/device/device.h"
#include "runtime/json.h"

namespace Game {
namespace {

std::vector<std::string> ReadList(const runtime::Json& document, const char* name) {
    const auto found = document.find(name);
    if (found == document.end() || found->is_null()) return {};
    if (!found->is_array()) throw runtime::FormatError(std::string("The launch texts ") + name + " are no list.");
    std::vector<std::string> texts;
    // An entry that is no string becomes an empty text instead of being skipped, so later ones
    // keep their index: ["a", 5, "b"] gives "a", "" and "b".
    for (const auto& text : *found) texts.push_back(text.is_string() ? text.get<std::string>() : std::string());
    return texts;
}

enum class Script { Simplified, Traditional, Other };

/// From a locale such as "zh-CN", "zh-Hant-HK" or "en-US".
Script ScriptOf(std::string_view locale) {
    // The length test comes before locale[2] is read, and the separator keeps out longer codes
    // that merely begin with "zh".
    if (!(locale.starts_with("zh") && (locale.size() == 2 || locale[2] == '-' || locale[2] == '_')))
        return Script::Other;
    for (const auto* traditional : {"Hant", "TW", "HK", "MO"}) {
        if (locale.find(traditional) != std::string_view::npos) return Script::Traditional;
    }
    return Script::Simplified;
}

}  // namespace

runtime::Task<LaunchKeys::LocalText> LaunchKeys::LoadLocalKeysFile() {
    const auto text = co_await Zorn::Core::Utility::FileLoader::LoadStreamingTextFile(LocalFileName);
    const auto document = runtime::ParseJson(text);
    if (!document.is_object()) throw runtime::FormatError("The launch texts are no JSON object.");
    co_return LocalText{.zh_cn = ReadList(document, "zh_cn"),
                        .zh_tw = ReadList(document, "zh_tw"),
                        .en_us = ReadList(document, "en_us")};
}

runtime::Task<> LaunchKeys::Initialize() {
    try {
        // A failed read or a malformed file throws before anything is assigned, so earlier texts
        // stay in use.
        auto texts = co_await LoadLocalKeysFile();
        // Cleared first because it points into the texts that the next line replaces.
        _keysList = nullptr;
        _localText = std::move(texts);
        InitSystemLanguage();
    } catch (const std::exception& error) {
        Zorn::Core::Utility::Log::PrintException(error);
    }
}

void LaunchKeys::InitSystemLanguage() {
    if (!_localText) return;
    switch (ScriptOf(engine::Device().locale)) {
        case Script::Simplified: _keysList = &_localText->zh_cn; break;
        case Script::Traditional: _keysList = &_localText->zh_tw; break;
        case Script::Other: _keysList = &_localText->en_us; break;
    }
}

std::string LaunchKeys::GetLocalText(int index) {
    // Covers the time before a successful load as well as a bad index; with three texts, 3 already
    // gives an empty string.
    if (_keysList == nullptr || index < 0 || index >= std::ssize(*_keysList)) return {};
    return (*_keysList)[static_cast<std::size_t>(index)];
}

const std::vector<std::string>& LaunchKeys::BuiltInTexts() {
    static const std::vector<std::string> texts{
        "检查版本更新{0}",
        "游戏更新中{0}",
        "正在进入zorn足球世界{0}",
        "本次更新需要下载{0}资源，建议在无线网络下进行",
        "检查更新失败，是否重试（建议在稳定的网络环境下进行）",
        "下载游戏资源失败，是否重试（建议在稳定的网络环境下进行）",
        "进入游戏失败，是否重试（建议在稳定的网络环境下进行）",
        "确认",
        "取消",
        "重试",
    };
    return texts;
}

}  // namespace Game
