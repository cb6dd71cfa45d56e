/*
 * Sets up the player's display and audio settings, from the user preferences if the saved flag is
 * set there and otherwise from the defaults asset. The views work on whichever record is current,
 * so Replace has to install a record with both parts before a view reads or saves. The saved flag
 * is written by save alone; Initialize only reads it.
 */
#include "boot/services/settings/system_setting.h"

#include "boot/services/json/json_fields.h"
#include "boot/services/settings/prefs_utils.h"
#include "core/loading/asset_loader.h"
#include "core/utility/log.h"
#include "engine/assets/text_asset.h"

namespace Game {
namespace {

// Gives null for a section that is not found and otherwise lets `fill` copy the fields into a new
// record.
template <class Record, class Fill>
std::shared_ptr<Record> ReadRecord(const runtime::Json& document, const char* name, Fill fill) {
    const auto* json = JsonFields::Object(document, name);
    if (json == nullptr) return nullptr;
    auto record = std::make_shared<Record>();
    fill(*json, *record);
    return record;
}

}  // namespace

// An object without sections, {}, gives a record with both parts null, whereas [1] throws. Callers
// have to fill in the missing parts.
std::shared_ptr<ConfSystemSetting> ConfSystemSetting::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    const auto document = runtime::ParseJson(text);
    if (document.is_null()) return nullptr;
    if (!document.is_object()) throw runtime::FormatError("The system settings are no JSON object.");
    auto settings = std::make_shared<ConfSystemSetting>();
    settings->display = ReadRecord<ConfDisplaySetting>(document, "display", [](const auto& json, auto& display) {
        JsonFields::Read(json, "disable_fx", display.disable_fx);
        JsonFields::Read(json, "disable_screen_fx", display.disable_screen_fx);
        JsonFields::Read(json, "graphic_level", display.graphic_level);
    });
    settings->audio = ReadRecord<ConfAudioSetting>(document, "audio", [](const auto& json, auto& audio) {
        JsonFields::Read(json, "enable_music", audio.enable_music);
        JsonFields::Read(json, "music_volume", audio.music_volume);
        JsonFields::Read(json, "enable_sound", audio.enable_sound);
        JsonFields::Read(json, "sound_volume", audio.sound_volume);
        JsonFields::Read(json, "enable_voice", audio.enable_voice);
        JsonFields::Read(json, "voice_volume", audio.voice_volume);
    });
    return settings;
}

bool SystemSetting::Initialize() {
    // The present flag is the default, so a missing entry leaves it as it is. All three arguments
    // are needed, since with two the second would be taken for `encrypted`.
    s_save = UserPrefsUtils::GetBool(std::string(SProjectName), s_save, false);
    if (!s_save) {
        InitDefaultSystemSetting();
        return false;
    }
    // Starts from a blank record because Read falls back on the present values: a setting that was
    // never stored becomes false or 0, not the value in the defaults asset.
    auto settings = std::make_shared<ConfSystemSetting>();
    settings->audio = std::make_shared<ConfAudioSetting>();
    settings->display = std::make_shared<ConfDisplaySetting>();
    Replace(std::move(settings));
    s_DisplaySetting.Read();
    s_AudioSetting.Read();
    return true;
}

void SystemSetting::InitDefaultSystemSetting() {
    auto settings = defalut_setting();
    if (!settings) {
        Zorn::Core::Utility::Log::PrintError(runtime::Value("ConfSystemSetting is null~~~~"));
        settings = std::make_shared<ConfSystemSetting>();
    }
    // The defaults may lack either section, but the Save calls below need both parts.
    if (!settings->display) settings->display = std::make_shared<ConfDisplaySetting>();
    if (!settings->audio) settings->audio = std::make_shared<ConfAudioSetting>();
    Replace(std::move(settings));
    s_DisplaySetting.Save();
    s_AudioSetting.Save();
}

// A null result is kept as well and not loaded again, so the asset loader should be in place
// before the first call. If Parse throws, the flag stays unset and the next call tries again.
std::shared_ptr<ConfSystemSetting> SystemSetting::defalut_setting() {
    if (sDefaultsLoaded) return s_DefaultSystemSetting;
    const auto& loader = Zorn::Core::AssetLoader::Instance;
    const auto request = loader ? loader->LoadAsset(std::string(kDefaultsName)) : nullptr;
    const auto text = request ? request->ConvertTo<engine::TextAsset>() : nullptr;
    s_DefaultSystemSetting = text ? ConfSystemSetting::Parse(text->Text()) : nullptr;
    sDefaultsLoaded = true;
    return s_DefaultSystemSetting;
}

// The reference is to the shared slot and shows another record after Replace; copy the pointer to
// hold on to the present one.
const std::shared_ptr<ConfSystemSetting>& SystemSetting::curSystemSetting() {
    // The views need a record before the first Initialize, and nothing reads it meanwhile.
    if (!_sCurSystemSetting) {
        auto settings = std::make_shared<ConfSystemSetting>();
        settings->display = std::make_shared<ConfDisplaySetting>();
        settings->audio = std::make_shared<ConfAudioSetting>();
        _sCurSystemSetting = std::move(settings);
    }
    return _sCurSystemSetting;
}

// An unchanged flag writes nothing. The entry is stored unencrypted, matching the read in
// Initialize.
void SystemSetting::save(bool value) {
    if (value == s_save) return;
    s_save = value;
    UserPrefsUtils::SetBool(std::string(SProjectName), value);
}

void SystemSetting::Replace(std::shared_ptr<ConfSystemSetting> settings) { _sCurSystemSetting = std::move(settings); }

}  // namespace Game
