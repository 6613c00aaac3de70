#pragma once
// What every subsystem reports to the publisher's analytics: missions (stages, single waves, endless runs,
// daily rewards), interface interactions, monetisation impressions and clicks, economy transactions and
// item balances. Each report carries the player's progress; those made in a battle also name the mission
// being played. No report fails on its own account.

#include "core/analytics/analytics_location.h"
#include "core/analytics/analytics_product.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

using Json = nlohmann::ordered_json;

class IEndlessRunProgress;
class IPlayerLevel;
class IStageProgress;
class IVantorAnalyticsSdk;
struct AnalyticsMission;

enum class MissionMode { Normal, Hard };

// The record that travels with every grant and spend.
struct EconomyEventData {
    std::string transactionName;  // fixed, lower case, chosen by the caller
    std::string placement;        // fixed, lower case
    AnalyticsItemList spent;      // none: nothing was paid
};

class VantorAnalyticsEvents {
  public:
    VantorAnalyticsEvents(IVantorAnalyticsSdk& sdk, const AnalyticsUILocationTracker& location,
                          const IPlayerLevel& level, const IStageProgress& stages,
                          const IEndlessRunProgress& endless);

    void TrackUiInteraction(std::string_view uiName, std::string_view uiType,
                            std::optional<UIInteractionLocation> locationOverride = std::nullopt);
    void TrackMonetisationImpression(std::string_view uiName);
    void TrackMonetisationClick(std::string_view uiName, std::string_view uiType);
    // A click of no particular type.
    void TrackMonetisationClick(std::string_view uiName);

    void TrackMissionStarted(MissionMode mode, int stage, int attempt);
    void TrackMissionCompleted(MissionMode mode, int stage, int attempt);
    void TrackMissionFailed(MissionMode mode, int stage, int attempt, float missionProgress);
    void TrackMissionAbandoned(MissionMode mode, int stage, int attempt, float missionProgress);
    void TrackMissionStep(MissionMode mode, int stage, int attempt, std::string_view stepName);

    void TrackDailyRewardStarted(int day);
    void TrackDailyRewardStep(int day, const AnalyticsItemList& rewards);
    void TrackDailyRewardCompleted(int day, const AnalyticsItemList& rewards);

    void TrackEndlessRunStarted(int cycle, int runAttempt);
    void TrackEndlessCycleCompleted(int cycle, int runAttempt, int leaderboardRank, int maxWave,
                                    const AnalyticsItemList& rewards);
    void TrackEndlessRunFailed(int cycle, int runAttempt, int wavesCompleted);
    void TrackEndlessRunAbandoned(int cycle, int runAttempt, int wavesCompleted);

    void TrackWaveMissionStarted(MissionMode mode, int stage, int wave, int attempt);
    void TrackWaveMissionCompleted(MissionMode mode, int stage, int wave, int attempt, float reachedScore,
                                   float castleHealth);
    void TrackWaveMissionFailed(MissionMode mode, int stage, int wave, int attempt, float reachedScore,
                                float castleHealth);
    void TrackWaveMissionAbandoned(MissionMode mode, int stage, int wave, int attempt, float reachedScore,
                                   float castleHealth);
    // During an endless run a wave is one of the run, whatever the mode, and `stage` is the cycle number.
    void TrackWaveMissionStep(MissionMode mode, int stage, int wave, int attempt, std::string_view stepName,
                              const Json* additionalData = nullptr);

    void TrackEconomy(const EconomyEventData& eventData, const AnalyticsItemList& received = std::nullopt);
    void TrackInventoryBalance(const AnalyticsItemInfo& item, int balance);

    // For advertisement calls: the mission context without and with the mission's progress.
    Json BuildInterstitialAdditionalData() const;
    Json BuildRewardedAdditionalData() const;
    Json BuildMissionContext(bool includeMissionProgress) const;

    static std::string FormatCardUpgradePlacement(std::string_view heroName, std::string_view cardName);
    static std::string ToAnalyticsName(std::string_view value);
    std::string_view CurrentLocation() const { return ToLowerString(_location.CurrentLocation()); }

  private:
    AnalyticsMission WaveMission(MissionMode mode, int stage, int wave, int attempt) const;
    void AddProgressData(Json& data) const;
    Json ProgressData() const;

    IVantorAnalyticsSdk& _sdk;
    const AnalyticsUILocationTracker& _location;
    const IPlayerLevel& _level;
    const IStageProgress& _stages;
    const IEndlessRunProgress& _endless;
};

}  // namespace quorvane
