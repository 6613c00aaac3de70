#pragma once
// The player's three switches: sound effects, music and vibration. They are kept in the preferences as
// 1 for on and 0 for off; a missing key is on, and anything but 1 is off.

#include "engine/base/event.h"

namespace quorvane {

class Preferences;

class SettingService {
  public:
    static constexpr const char* SFX_KEY = "SfxActive";
    static constexpr const char* MUSIC_KEY = "MusicActive";
    static constexpr const char* VIBRATION_KEY = "VibrationActive";

    explicit SettingService(Preferences& preferences) : _preferences(preferences) {}

    // Reads the stored switches; raises nothing.
    void Initialize();

    bool IsSfxActive() const { return _isSfxActive; }
    bool IsMusicActive() const { return _isMusicActive; }
    bool IsVibrationActive() const { return _isVibrationActive; }

    void SwitchSfxActivity();
    void SwitchMusicActivity();
    // Vibration has no event: nothing listens for it, the haptics ask each time.
    void SwitchHapticActivity();

    Event<> OnSfxActiveChanged;
    Event<> OnMusicActiveChanged;

  private:
    bool Read(const char* key) const;
    void Store(const char* key, bool active);

    Preferences& _preferences;
    bool _isSfxActive = true;
    bool _isMusicActive = true;
    bool _isVibrationActive = true;
};

}  // namespace quorvane
