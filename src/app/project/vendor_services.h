#pragma once
// The working stand-ins of the vendor services that a phone build would link: the advertising panel's
// service, the remote configuration drawn from content, both analytics sinks as capped JSON-lines files
// in the data folder ("Analytics/vantor.jsonl", "Analytics/app.jsonl"), and haptics and local
// notifications recorded in the log. The application owns them, like the platform; the project
// composition binds each under its interface.

#include "core/analytics/analytics_sdk.h"
#include "core/notifications/local_notifications.h"
#include "core/remote_config/local_remote_config.h"
#include "core/settings/vibration_service.h"
#include "ui/ads/fake_ads_sdk.h"

#include <optional>
#include <string>

namespace quorvane {

class ContentDatabase;
class Platform;

// "control", "a" or "b" pins the card-pack cohort; empty draws it. Anything else is refused.
std::optional<LocalRemoteConfigSettings> ParseCohortOption(const std::string& cohort);

struct VendorServices {
    VendorServices(Platform& platform, const ContentDatabase& content,
                   LocalRemoteConfigSettings remoteConfig);

    FakeAdsSdk ads;
    LocalRemoteConfig remoteConfig;
    JsonLinesVantorAnalytics vantorAnalytics;
    JsonLinesAppAnalytics appAnalytics;
    LoggedHaptics haptics;
    LoggedLocalNotifications notifications;
};

}  // namespace quorvane
