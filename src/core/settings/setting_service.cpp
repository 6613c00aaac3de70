/*
 * Keeps three stored switches mirrored in memory: Initialize loads them, the getters answer from
 * the copies, and each flip is written through at once. Until Initialize has run, the switches
 * read as on, whatever is stored.
 */
#include "core/settings/setting_service.h"

#include "engine/platform/preferences.h"

namespace quorvane {

void SettingService::Initialize() {
    _isSfxActive = Read(SFX_KEY);
    _isMusicActive = Read(MUSIC_KEY);
    _isVibrationActive = Read(VIBRATION_KEY);
}

bool SettingService::Read(const char* key) const {
    return _preferences.GetInt(key, 1) == 1;
}

void SettingService::Store(const char* key, bool active) {
    _preferences.SetInt(key, active ? 1 : 0);
}

void SettingService::SwitchSfxActivity() {
    _isSfxActive = !_isSfxActive;
    // Flipped and stored before the event is raised, so a listener that asks IsSfxActive already
    // gets the new value.
    Store(SFX_KEY, _isSfxActive);
    OnSfxActiveChanged.Raise();
}

void SettingService::SwitchMusicActivity() {
    _isMusicActive = !_isMusicActive;
    Store(MUSIC_KEY, _isMusicActive);
    OnMusicActiveChanged.Raise();
}

void SettingService::SwitchHapticActivity() {
    _isVibrationActive = !_isVibrationActive;
    Store(VIBRATION_KEY, _isVibrationActive);
}

}  // namespace quorvane
