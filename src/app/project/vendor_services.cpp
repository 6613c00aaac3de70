/*
 * Builds the vendor services from content and the platform, and reads the cohort option that can
 * pin the remote configuration. Parameters are copied out of content, while each analytics sink
 * gets its own file path. A folder failure leaves construction running, with an empty path in
 * place of the file's.
 */
#include "app/project/vendor_services.h"

#include "core/remote_config/remote_config_records.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/platform/platform.h"

namespace quorvane {
namespace {

std::vector<RemoteConfigParameter> Parameters(const ContentDatabase& content) {
    std::vector<RemoteConfigParameter> parameters;
    for (const RemoteConfigParameter* parameter : content.All<RemoteConfigParameter>())
        parameters.push_back(*parameter);
    return parameters;
}

// Reports are worth less than a start: a folder that cannot be made turns the sinks off for the run.
std::string AnalyticsFile(Platform& platform, const char* name) {
    const std::string folder = platform.DataFolder() + "/Analytics";
    try {
        // Runs once per sink, so the second call usually meets a folder that already exists. Only
        // FileError is handled here; other exceptions leave the constructor.
        platform.Files().CreateFolder(folder);
    } catch (const FileError& failure) {
        log::Warn("[Analytics] Nothing is reported to {} this run: {}", name, failure.what());
        return {};
    }
    return folder + "/" + name;
}

}  // namespace

// Matching is exact and case-sensitive: "a" gives CohortA, while "A" gives nullopt. Empty text
// returns the settings with their default cohort, so callers can tell it from a refusal.
std::optional<LocalRemoteConfigSettings> ParseCohortOption(const std::string& cohort) {
    LocalRemoteConfigSettings settings;
    if (cohort == "control")
        settings.cohort = CardPackVariant::Control;
    else if (cohort == "a")
        settings.cohort = CardPackVariant::CohortA;
    else if (cohort == "b")
        settings.cohort = CardPackVariant::CohortB;
    else if (!cohort.empty())
        return std::nullopt;
    return settings;
}

VendorServices::VendorServices(Platform& platform, const ContentDatabase& content,
                               LocalRemoteConfigSettings remoteConfigSettings)
    : remoteConfig(Parameters(content), platform.Prefs(), platform.Random(), remoteConfigSettings),
      vantorAnalytics(JsonLinesFile(platform.Files(), AnalyticsFile(platform, "vantor.jsonl"))),
      appAnalytics(JsonLinesFile(platform.Files(), AnalyticsFile(platform, "app.jsonl"))) {}

}  // namespace quorvane
