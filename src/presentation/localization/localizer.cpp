/*
 * Holds the current language's string table in static state, answers text look-ups from it, and
 * keeps the list of components that show localised content. Initialize has to come first: it fills
 * the key map, picks a language and installs the loader that LoadLang needs. LoadLang swaps the
 * table and records the choice but redraws nothing; components already started show the new
 * language once InjectAll makes them localise again.
 */
#include "presentation/localization/localizer.h"

#include <algorithm>

#include "core/loading/asset_loader.h"
#include "core/utility/gzip_tools.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "presentation/localization/injectors.h"
#include "presentation/localization/lang_key.h"
#include "presentation/localization/localizers.h"
#include "runtime/text.h"

namespace I18n {

std::optional<Zorn::Core::StringTable> LangLoader::Load(const std::string& langKey) {
    const auto& loader = Zorn::Core::AssetLoader::Instance;
    if (!loader) return std::nullopt;
    // For "zh-cn" the path is "Config/GameLang/zh-cn". A failed request and an asset that is not a
    // text asset both end as no table, which LoadLang treats as no change.
    const auto request = loader->LoadAsset(std::string(PathProvider::BinaryAssetPath) + "/" + langKey,
                                           Zorn::Core::ResourceType::Default);
    const auto file = request ? request->ConvertTo<engine::TextAsset>() : nullptr;
    if (!file) return std::nullopt;
    return Zorn::Core::GZipTools::DeCompress(file->Bytes());
}

void Localizer::Initialize(std::shared_ptr<ILangLoader> langLoader) {
    // The key map has to be filled before LoadLang below, because ChangeLanguage turns the key
    // into an index through it.
    LangKey::Initialize();
    InjectorPool::Initialize();
    sCurrentLangKey = engine::Preferences::Instance().GetString(kSettingKey, "");
    // A stored setting that is empty or only blanks counts as no choice, and the device's locale
    // decides.
    if (runtime::Trim(sCurrentLangKey).empty()) sCurrentLangKey = LangKey::Get(engine::Device().locale);
    sLangLoader = langLoader ? std::move(langLoader) : std::make_shared<LangLoader>();
    // If this load finds no table, the key chosen above stays current, but the index and the
    // stored preference are left as they were.
    LoadLang(sCurrentLangKey);
}

void Localizer::LoadLang(const std::string& langKey) {
    if (!sLangLoader) return;
    auto table = sLangLoader->Load(langKey);
    // Checked before anything is replaced, so a failed switch keeps the old texts, key and index
    // together.
    if (!table || table->Count() == 0) return;
    sStrings = std::move(table);
    // `langKey` may refer to sCurrentLangKey itself, as it does from Initialize; assigning a
    // string to itself is harmless.
    ChangeLanguage(langKey);
}

void Localizer::ChangeLanguage(const std::string& languageName) {
    sCurrentLangKey = languageName;
    // A name outside LangKey::LangList gets index 0, while the key is kept and stored as given.
    sCurrentLangIndex = LangKey::Index(languageName);
    auto& preferences = engine::Preferences::Instance();
    preferences.SetString(kSettingKey, languageName);
    preferences.Save();
}

void Localizer::AddLocalizer(LocalizerBase& localizer) { sLocalizers.emplace_back(&localizer); }

void Localizer::RemoveLocalizer(const LocalizerBase& localizer) {
    // By identity, which a handle keeps while its object is being destroyed.
    const auto found =
        std::ranges::find(sLocalizers, engine::Ref<LocalizerBase>(const_cast<LocalizerBase*>(&localizer)));
    if (found != sLocalizers.end()) sLocalizers.erase(found);
}

void Localizer::InjectAll() {
    // A localiser may come or go meanwhile; the walk keeps to those registered when it began.
    const auto localizers = sLocalizers;
    for (const auto& localizer : localizers) {
        // The copied list can still hold a handle whose object was destroyed by an earlier
        // Localize in this walk, so each is tested just before use.
        if (localizer) localizer->Localize();
    }
}

bool Localizer::Has(const std::string& id) { return sStrings && Zorn::Core::DictExpand::ContainsKey(*sStrings, id); }

std::string Localizer::GetText(const std::string& id) {
    std::string text;
    // Only a missing id, or no table at all, gives the id back; an id whose text is empty gives
    // the empty text.
    return sStrings && Zorn::Core::DictExpand::TryGetValue(*sStrings, id, text) ? text : id;
}

}  // namespace I18n
