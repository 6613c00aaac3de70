#pragma once
// Short haptic presets, played only while the player's vibration switch is on. The device's haptics are
// behind an interface; on a desktop the stand-in writes each preset to the log.

#include <string_view>

namespace quorvane {

class SettingService;

class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual void PlayPreset(std::string_view preset) = 0;
};

// The desktop's haptics: a line in the log per preset.
class LoggedHaptics final : public IHaptics {
  public:
    void PlayPreset(std::string_view preset) override;
};

class VibrationService {
  public:
    VibrationService(SettingService& settings, IHaptics& haptics);
    ~VibrationService();
    VibrationService(const VibrationService&) = delete;
    VibrationService& operator=(const VibrationService&) = delete;

    void PlayLightImpact();
    void PlayFailure();
    void PlayWarning();

    // The service made last, for the few callers that cannot be handed one; null when none lives.
    static VibrationService* Instance();

  private:
    void Play(std::string_view preset);

    SettingService& _settingService;
    IHaptics& _haptics;
    VibrationService* _previous;
};

}  // namespace quorvane
