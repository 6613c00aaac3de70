/*
 * Passes haptic presets on only while the vibration switch is on, asking the settings at each
 * call, so a flip counts from the next preset. The newest service makes itself the current one and
 * remembers the one before it.
 */
#include "core/settings/vibration_service.h"

#include "core/settings/setting_service.h"
#include "engine/base/log.h"

namespace quorvane {
namespace {

VibrationService* instance = nullptr;

}  // namespace

void LoggedHaptics::PlayPreset(std::string_view preset) {
    log::Info("[Haptics] {}", preset);
}

VibrationService::VibrationService(SettingService& settings, IHaptics& haptics)
    : _settingService(settings), _haptics(haptics), _previous(instance) {
    instance = this;
}

VibrationService::~VibrationService() {
    // Services must end in the reverse order of their making: an older one that goes first leaves
    // the newer one's _previous unchanged.
    if (instance == this)
        instance = _previous;
}

VibrationService* VibrationService::Instance() {
    return instance;
}

void VibrationService::Play(std::string_view preset) {
    if (_settingService.IsVibrationActive())
        _haptics.PlayPreset(preset);
}

void VibrationService::PlayLightImpact() {
    Play("LightImpact");
}

void VibrationService::PlayFailure() {
    // Checked here and not through Play, so that the log line too is written only while the switch
    // is on.
    if (!_settingService.IsVibrationActive())
        return;
    log::Info("Play Vibro Failure");
    _haptics.PlayPreset("Failure");
}

void VibrationService::PlayWarning() {
    Play("Warning");
}

}  // namespace quorvane
