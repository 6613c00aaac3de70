/*
 * Stamps the install date and version together on the first start and counts days from that date.
 * LoadData must come before Initialize, which leaves a record that already has a date as it is.
 */
#include "meta/player/player_install_tracker.h"

#include "engine/base/clock.h"

namespace quorvane {

PlayerInstallTracker::PlayerInstallTracker(const Clock& deviceClock, const Clock& gameTime,
                                           std::string applicationVersion)
    : _deviceClock(deviceClock), _gameTime(gameTime), _applicationVersion(std::move(applicationVersion)) {}

void PlayerInstallTracker::LoadData(DateTime installDate, std::optional<std::string> installVersion) {
    _installDate = installDate;
    _installVersion = installVersion ? std::move(*installVersion) : std::string();
}

void PlayerInstallTracker::Initialize() {
    if (!_installDate.IsNever())
        return;
    _installDate = _deviceClock.UtcNow();
    _installVersion = _applicationVersion;
}

// 47 hours after the install count as 1 day, and 5 hours before it as 0.
int PlayerInstallTracker::DaysSinceInstall() const {
    if (_installDate.IsNever())
        return 0;
    // Days() truncates toward zero.
    return (_gameTime.UtcNow() - _installDate).Days();
}

}  // namespace quorvane
