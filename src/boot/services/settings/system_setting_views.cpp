/*
 * Keeps display and audio options in two places at once: the config object of the current
 * SystemSetting, and user preferences under keys that start with the project name. Each setter
 * writes the config first and then the preference, so both hold the same value afterwards. Read
 * and Save are built on those setters: Read feeds them with stored preferences, Save with the
 * values in use. The views build their keys once in the constructor, and GetConfig looks the
 * config up anew on each call.
 */
#include "boot/services/settings/prefs_utils.h"
#include "boot/services/settings/system_setting.h"

namespace Game {
namespace {

// The suffix carries its own leading dot. Changing a suffix or the project name makes values
// stored under the old key unreachable.
std::string KeyOf(std::string_view suffix) { return std::string(SystemSetting::SProjectName) + std::string(suffix); }

}  // namespace

SystemDisplaySetting::SystemDisplaySetting()
    : _sGraphicLevelKey(KeyOf(".GraphicLevel")),
      _sDisableEffectKey(KeyOf(".DisableEffect")),
      _sDisableScreenEffectKey(KeyOf(".DisableScreenEffect")) {}

// Dereferences without a check, so a current SystemSetting with a display part must exist before a
// setter, Read or Save runs.
ConfDisplaySetting& SystemDisplaySetting::GetConfig() { return *SystemSetting::curSystemSetting()->display; }

void SystemDisplaySetting::set_graphic_level(std::int32_t value) {
    GetConfig().graphic_level = value;
    UserPrefsUtils::SetInt(_sGraphicLevelKey, value);
}

void SystemDisplaySetting::set_disable_fx(bool value) {
    GetConfig().disable_fx = value;
    UserPrefsUtils::SetBool(_sDisableEffectKey, value);
}

void SystemDisplaySetting::set_disable_screen_fx(bool value) {
    GetConfig().disable_screen_fx = value;
    UserPrefsUtils::SetBool(_sDisableScreenEffectKey, value);
}

// The value in use goes into each lookup as the fallback, and the result passes through the
// setter. A key that was missing is therefore written too, so Read changes the preferences as well
// as the config.
void SystemDisplaySetting::Read() {
    set_disable_fx(UserPrefsUtils::GetBool(_sDisableEffectKey, disable_fx(), false));
    set_disable_screen_fx(UserPrefsUtils::GetBool(_sDisableScreenEffectKey, disable_screen_fx(), false));
    set_graphic_level(UserPrefsUtils::GetInt(_sGraphicLevelKey, graphic_level()));
}

// Setting each option to its own value looks idle, but the setter's second half writes the
// preference, which is the purpose here.
void SystemDisplaySetting::Save() {
    set_disable_fx(disable_fx());
    set_disable_screen_fx(disable_screen_fx());
    set_graphic_level(graphic_level());
}

SystemAudioSetting::SystemAudioSetting()
    : _sEnableMusicKey(KeyOf(".EnableMusic")),
      _sMusicVolumeKey(KeyOf(".MusicVolume")),
      _sEnableSoundKey(KeyOf(".EnableSound")),
      _sSoundVolumeKey(KeyOf(".SoundVolume")),
      _sEnableVoiceKey(KeyOf(".EnableVoice")),
      _sVoiceVolumeKey(KeyOf(".VoiceVolume")) {}

// The audio part has the same precondition as the display part: the current setting must exist and
// hold one.
ConfAudioSetting& SystemAudioSetting::GetConfig() { return *SystemSetting::curSystemSetting()->audio; }

void SystemAudioSetting::set_enable_music(bool value) {
    GetConfig().enable_music = value;
    UserPrefsUtils::SetBool(_sEnableMusicKey, value);
}

void SystemAudioSetting::set_music_volume(float value) {
    GetConfig().music_volume = value;
    UserPrefsUtils::SetFloat(_sMusicVolumeKey, value);
}

void SystemAudioSetting::set_enable_sound(bool value) {
    GetConfig().enable_sound = value;
    UserPrefsUtils::SetBool(_sEnableSoundKey, value);
}

void SystemAudioSetting::set_sound_volume(float value) {
    GetConfig().sound_volume = value;
    UserPrefsUtils::SetFloat(_sSoundVolumeKey, value);
}

void SystemAudioSetting::set_enable_voice(bool value) {
    GetConfig().enable_voice = value;
    UserPrefsUtils::SetBool(_sEnableVoiceKey, value);
}

void SystemAudioSetting::set_voice_volume(float value) {
    GetConfig().voice_volume = value;
    UserPrefsUtils::SetFloat(_sVoiceVolumeKey, value);
}

// Switches and volumes are separate keys, so a volume survives while its switch is off.
void SystemAudioSetting::Read() {
    set_enable_music(UserPrefsUtils::GetBool(_sEnableMusicKey, enable_music(), false));
    set_music_volume(UserPrefsUtils::GetFloat(_sMusicVolumeKey, music_volume()));
    set_enable_sound(UserPrefsUtils::GetBool(_sEnableSoundKey, enable_sound(), false));
    set_sound_volume(UserPrefsUtils::GetFloat(_sSoundVolumeKey, sound_volume()));
    set_enable_voice(UserPrefsUtils::GetBool(_sEnableVoiceKey, enable_voice(), false));
    set_voice_volume(UserPrefsUtils::GetFloat(_sVoiceVolumeKey, voice_volume()));
}

void SystemAudioSetting::Save() {
    set_enable_music(enable_music());
    set_music_volume(music_volume());
    set_enable_sound(enable_sound());
    set_sound_volume(sound_volume());
    set_enable_voice(enable_voice());
    set_voice_volume(voice_volume());
}

}  // namespace Game
