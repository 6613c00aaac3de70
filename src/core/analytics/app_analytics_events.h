#pragma once
// The facade over the second analytics service, which hears only of the install version, the stage
// milestone and save integrity issues.

#include "core/analytics/analytics_sdk.h"

#include <string_view>

namespace quorvane {

class IPlayerInstall;

class AppAnalyticsEvents {
  public:
    AppAnalyticsEvents(IAppAnalyticsSdk& sdk, const IPlayerInstall& install) : _sdk(sdk), _install(install) {}

    // Sets "install_version", or "unknown" when the version is not known.
    void Initialize();
    void TrackStageMilestoneCompleted();
    // The issue type's name as written in the code ("CorruptedFile"), sent as "corrupted_file".
    void TrackSaveIntegrityIssue(std::string_view issueTypeName, std::string_view fileName);

    void SetUserProperty(std::string_view name, std::string_view value) { _sdk.SetUserProperty(name, value); }
    void LogEvent(std::string_view name) { _sdk.LogEvent(name, {}); }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
        _sdk.LogEvent(name, parameters);
    }

    // "CorruptedFile" -> "corrupted_file".
    static std::string SnakeCase(std::string_view name);

  private:
    IAppAnalyticsSdk& _sdk;
    const IPlayerInstall& _install;
};

}  // namespace quorvane
