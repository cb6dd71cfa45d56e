#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

struct ConfDisplaySetting {
    bool disable_fx = false;
    bool disable_screen_fx = false;
    std::int32_t graphic_level = 0;
};

struct ConfAudioSetting {
    bool enable_music = false;
    float music_volume = 0;
    bool enable_sound = false;
    float sound_volume = 0;
    bool enable_voice = false;
    float voice_volume = 0;
};

/// The player's settings as the configuration text has them.
struct ConfSystemSetting {
    std::shared_ptr<ConfDisplaySetting> display;
    std::shared_ptr<ConfAudioSetting> audio;

    /// Null for an empty text or a JSON null; throws FormatError for text that is no such record.
    [[nodiscard]] static std::shared_ptr<ConfSystemSetting> Parse(std::string_view text);
};

/// Edits the display part of the current settings, and stores each change as a user preference at once.
class SystemDisplaySetting {
public:
    SystemDisplaySetting();

    [[nodiscard]] std::int32_t graphic_level() { return GetConfig().graphic_level; }
    void set_graphic_level(std::int32_t value);
    [[nodiscard]] bool disable_fx() { return GetConfig().disable_fx; }
    void set_disable_fx(bool value);
    [[nodiscard]] bool disable_screen_fx() { return GetConfig().disable_screen_fx; }
    void set_disable_screen_fx(bool value);

    /// The record that this view edits: that of the current settings.
    ConfDisplaySetting& GetConfig();

    /// Takes each stored value, with the present one as the default, and stores it again.
    void Read();

    /// Stores every value.
    void Save();

private:
    std::string _sGraphicLevelKey;
    std::string _sDisableEffectKey;
    std::string _sDisableScreenEffectKey;
};

/// The same for the audio part.
class SystemAudioSetting {
public:
    SystemAudioSetting();

    [[nodiscard]] bool enable_music() { return GetConfig().enable_music; }
    void set_enable_music(bool value);
    [[nodiscard]] float music_volume() { return GetConfig().music_volume; }
    void set_music_volume(float value);
    [[nodiscard]] bool enable_sound() { return GetConfig().enable_sound; }
    void set_enable_sound(bool value);
    [[nodiscard]] float sound_volume() { return GetConfig().sound_volume; }
    void set_sound_volume(float value);
    [[nodiscard]] bool enable_voice() { return GetConfig().enable_voice; }
    void set_enable_voice(bool value);
    [[nodiscard]] float voice_volume() { return GetConfig().voice_volume; }
    void set_voice_volume(float value);

    ConfAudioSetting& GetConfig();
    void Read();
    void Save();

private:
    std::string _sEnableMusicKey;
    std::string _sMusicVolumeKey;
    std::string _sEnableSoundKey;
    std::string _sSoundVolumeKey;
    std::string _sEnableVoiceKey;
    std::string _sVoiceVolumeKey;
};

/// The player's display and audio settings, kept as user preferences under "zorn.project", with defaults from the
/// content's "Config/GameINI/SystemSetting". Every view edits the current settings, also after they are replaced.
/// Main thread only.
class SystemSetting {
public:
    SystemSetting() = delete;

    static constexpr std::string_view SProjectName = "zorn.project";
    static constexpr std::string_view kDefaultsName = "Config/GameINI/SystemSetting";

    /// True when stored settings were read; false when the defaults were installed. A defaults text that is no JSON
    /// throws FormatError.
    static bool Initialize();
    static void InitDefaultSystemSetting();

    /// Loaded on first use through the asset loader, and kept; null without a text.
    [[nodiscard]] static std::shared_ptr<ConfSystemSetting> defalut_setting();

    [[nodiscard]] static SystemDisplaySetting& display_setting() { return _sDisplaySetting; }
    [[nodiscard]] static SystemAudioSetting& audio_setting() { return s_AudioSetting; }
    [[nodiscard]] static const std::shared_ptr<ConfSystemSetting>& curSystemSetting();

    /// Stored, when it changes, as the flag that settings were saved.
    static void save(bool value);

private:
    friend SystemDisplaySetting;
    friend SystemAudioSetting;

    static void Replace(std::shared_ptr<ConfSystemSetting> settings);

    static inline bool s_save = false;
    static inline bool sDefaultsLoaded = false;
    static inline std::shared_ptr<ConfSystemSetting> s_DefaultSystemSetting;
    static inline std::shared_ptr<ConfSystemSetting> _sCurSystemSetting;
    static inline SystemDisplaySetting _sDisplaySetting;
    static inline SystemDisplaySetting s_DisplaySetting;
    static inline SystemAudioSetting s_AudioSetting;
};

}  // namespace Game
