#pragma once
// When, and with which application version, the game was first started on this device, and how many whole
// days have passed since. The date is written once, at the first start, and never changes afterwards; a
// record from a version that saved no install date keeps "never" until Initialize records the install.

#include "engine/base/date_time.h"

#include <optional>
#include <string>

namespace quorvane {

class Clock;

class PlayerInstallTracker {
  public:
    // The install is stamped by the device clock; days are counted on the game's time, which debug tools
    // may shift.
    PlayerInstallTracker(const Clock& deviceClock, const Clock& gameTime, std::string applicationVersion);

    // From the player record; an absent version becomes the empty text.
    void LoadData(DateTime installDate, std::optional<std::string> installVersion);
    // The first step after every save is loaded, so that analytics start-up sees the install version.
    void Initialize();

    // 0 before the install is recorded; negative when the clock was set back.
    int DaysSinceInstall() const;

    DateTime InstallDate() const { return _installDate; }
    void SetInstallDate(DateTime date) { _installDate = date; }
    const std::string& InstallVersion() const { return _installVersion; }
    void SetInstallVersion(std::string version) { _installVersion = std::move(version); }

  private:
    const Clock& _deviceClock;
    const Clock& _gameTime;
    std::string _applicationVersion;
    DateTime _installDate = DateTime::Never();
    std::string _installVersion;
};

}  // namespace quorvane
