#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/utility/string_table.h"
#include "engine/scene/ref.h"

namespace I18n {

class LocalizerBase;

/// Finds the string table of a language.
class ILangLoader {
public:
    virtual ~ILangLoader() = default;

    /// None when there is no readable table.
    [[nodiscard]] virtual std::optional<Zorn::Core::StringTable> Load(const std::string& langKey) = 0;
};

/// Reads the table from the content: "Config/GameLang/" and the key, a compressed string table. The asset stays
/// loaded.
class LangLoader final : public ILangLoader {
public:
    [[nodiscard]] std::optional<Zorn::Core::StringTable> Load(const std::string& langKey) override;
};

/// The texts of the player's language, and the localiser components that push them into the scene. One string
/// table, that of the current language, is held; a switch is LoadLang and then InjectAll. Ids compare exactly, and
/// an id that the table lacks stands for itself. The choice of language is kept in the preference "I18n.Setting".
/// Main thread only.
class Localizer {
public:
    static constexpr std::string_view kSettingKey = "I18n.Setting";

    Localizer() = delete;

    /// Loads the stored language, or else the device's; without a loader, LangLoader.
    static void Initialize(std::shared_ptr<ILangLoader> langLoader = nullptr);

    /// Makes the language's table current, unless the loader finds none or an empty one.
    static void LoadLang(const std::string& langKey);

    /// Sets and stores the language; loads nothing.
    static void ChangeLanguage(const std::string& languageName);

    static void AddLocalizer(LocalizerBase& localizer);
    static void RemoveLocalizer(const LocalizerBase& localizer);

    /// Every registered localiser pushes its content again, in the order of registration.
    static void InjectAll();

    [[nodiscard]] static bool Has(const std::string& id);
    [[nodiscard]] static std::string GetText(const std::string& id);
    [[nodiscard]] static std::string GetTextFromId(const std::string& id) { return GetText(id); }

    /// The current table answers, whatever the language named.
    [[nodiscard]] static std::string GetTextFromId(const std::string& id, const std::string& /*languageName*/) {
        return GetText(id);
    }

    [[nodiscard]] static int CurrentLangIndex() { return sCurrentLangIndex; }
    static void SetCurrentLangIndex(int index) { sCurrentLangIndex = index; }
    [[nodiscard]] static const std::string& CurrentLangKey() { return sCurrentLangKey; }
    static void SetCurrentLangKey(std::string key) { sCurrentLangKey = std::move(key); }
    [[nodiscard]] static const std::shared_ptr<ILangLoader>& GetLangLoader() { return sLangLoader; }
    static void SetLangLoader(std::shared_ptr<ILangLoader> loader) { sLangLoader = std::move(loader); }

    /// None until a table has loaded.
    [[nodiscard]] static const std::optional<Zorn::Core::StringTable>& LocalizedStringsDic() { return sStrings; }
    [[nodiscard]] static const std::vector<engine::Ref<LocalizerBase>>& Localizers() { return sLocalizers; }

private:
    static inline std::vector<engine::Ref<LocalizerBase>> sLocalizers;
    static inline std::optional<Zorn::Core::StringTable> sStrings;
    static inline int sCurrentLangIndex = 0;
    static inline std::string sCurrentLangKey;
    static inline std::shared_ptr<ILangLoader> sLangLoader;
};

}  // namespace I18n
