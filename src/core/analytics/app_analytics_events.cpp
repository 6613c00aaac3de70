/*
 * Sends the install version as a user property and two kinds of event, passing each straight to
 * the SDK without queueing or keeping anything.
 */
#include "core/analytics/app_analytics_events.h"

#include "core/analytics/player_progress.h"

#include <cctype>

namespace quorvane {

void AppAnalyticsEvents::Initialize() {
    const std::string version = _install.InstallVersion();
    SetUserProperty("install_version", version.empty() ? "unknown" : version);
}

void AppAnalyticsEvents::TrackStageMilestoneCompleted() {
    LogEvent("stage_15_completed");
}

void AppAnalyticsEvents::TrackSaveIntegrityIssue(std::string_view issueTypeName, std::string_view fileName) {
    LogEvent("save_integrity_issue",
             {{"issue_type", SnakeCase(issueTypeName)}, {"file_name", std::string(fileName)}});
}

std::string AppAnalyticsEvents::SnakeCase(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A capital at index 0 gets no underscore, and each later one does, so a run of capitals
        // is split letter by letter: "IOError" becomes "i_o_error".
        if (i > 0 && std::isupper(c))
            text += '_';
        text += static_cast<char>(std::tolower(c));
    }
    return text;
}

}  // namespace quorvane
