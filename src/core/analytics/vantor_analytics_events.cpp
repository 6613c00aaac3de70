/*
 * Translates game happenings into SDK calls. Each mission report follows one path: a helper builds
 * the AnalyticsMission that names the mission, a JSON object takes any gameplay_data,
 * AddProgressData adds the player's standing, and the SDK receives both. Interface and economy
 * reports use BuildMissionContext instead, which looks up the current mission itself. The class
 * holds references and no state of its own, so what it reads from the level, stage, endless and
 * location objects is their state at the time of the call.
 */
#include "core/analytics/vantor_analytics_events.h"

#include "core/analytics/analytics_sdk.h"
#include "core/analytics/player_progress.h"
#include "engine/base/numbers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace quorvane {
namespace {

// Sent with stage, endless and wave failures alike; the mission's type tells them apart.
constexpr std::string_view FailReason = "hard_fail";

std::string_view StageType(MissionMode mode) {
    return mode == MissionMode::Hard ? "hard" : "main";
}

// The type is part of the name, so the same stage in two modes stays distinct: stage 3 gives
// "main_3" or "hard_3", both with id 3.
AnalyticsMission StageMission(MissionMode mode, int stage, int attempt) {
    const std::string type(StageType(mode));
    return {type, fmt::format("{}_{}", type, stage), stage, attempt, true};
}

// The cycle number serves as the id and the run attempt as the attempt, so repeated runs in cycle
// 4 share the name "endless_4" and differ by attempt.
AnalyticsMission EndlessMission(int cycle, int runAttempt) {
    return {"endless", fmt::format("endless_{}", cycle), cycle, runAttempt, true};
}

// The day is the id and the attempt is fixed at 1, so the name is the same on every day.
AnalyticsMission DailyRewardMission(int day) {
    return {"live_ops", "daily_reward", day, 1, false};
}

// An endless run has no last wave to measure against, so 100 waves count as full progress: 37
// waves give 0.37, and 250 are clamped to 1.
float EndlessProgress(int waves) {
    return std::clamp(static_cast<float>(waves) / 100.0f, 0.0f, 1.0f);
}

Json MissionProgressData(float progress) {
    return Json{{"mission_progress", FormatFixed(progress, 2)}};
}

Json WaveGameplayData(float reachedScore, float castleHealth) {
    return Json{{"reached_score", FormatFixed(reachedScore, 2)},
                {"castle_health", FormatFixed(castleHealth, 2)}};
}

// Wrapped in an optional because the SDK calls take one; missions without a reward pass
// std::nullopt in its place.
std::optional<AnalyticsRewardRecord> Reward(std::string name, const AnalyticsItemList& rewards) {
    return AnalyticsRewardRecord{std::move(name), BuildAnalyticsProduct(rewards)};
}

}  // namespace

// Only references are stored, so all five objects must outlive this one.
VantorAnalyticsEvents::VantorAnalyticsEvents(IVantorAnalyticsSdk& sdk,
                                             const AnalyticsUILocationTracker& location,
                                             const IPlayerLevel& level, const IStageProgress& stages,
                                             const IEndlessRunProgress& endless)
    : _sdk(sdk), _location(location), _level(level), _stages(stages), _endless(endless) {}

Json VantorAnalyticsEvents::ProgressData() const {
    Json data = Json::object();
    AddProgressData(data);
    return data;
}

// Writes into the caller's object and replaces any progress_data already there. Both indexes count
// from 0, so a new player at 0 and 0 is reported as level 1 and mission 1. The mission is the
// furthest one open in the normal mode, even while a hard stage is being played.
void VantorAnalyticsEvents::AddProgressData(Json& data) const {
    data["progress_data"] =
        Json{{"user_level", _level.LevelIndex() + 1}, {"main_mission_id", _stages.LastAvailableIndex() + 1}};
}

// Outside gameplay the result holds progress_data alone. In gameplay it also names the mission
// and, if asked, how far it has got.
Json VantorAnalyticsEvents::BuildMissionContext(bool includeMissionProgress) const {
    Json data = Json::object();
    if (_location.IsInGameplay()) {
        AnalyticsMission mission;
        float progress = 0;
        // The endless test comes first, since the stage's selection and attempt do not describe an
        // endless run.
        if (_endless.IsEndlessRun()) {
            mission = EndlessMission(_endless.CycleNumber(), _endless.RunAttempt());
            progress = EndlessProgress(_endless.WaveReached());
        } else {
            mission = StageMission(_stages.IsHardMode() ? MissionMode::Hard : MissionMode::Normal,
                                   _stages.SelectedIndex() + 1, _stages.AttemptIndex() + 1);
            progress = _stages.MissionProgress();
        }
        data["mission_data"] = Json{{"mission_type", mission.type},
                                    {"mission_name", mission.name},
                                    {"mission_id", mission.id},
                                    {"mission_attempt", mission.attempt}};
        if (includeMissionProgress)
            data["gameplay_data"] = MissionProgressData(progress);
    }
    AddProgressData(data);
    return data;
}

// Leaves out the mission's progress, which the rewarded variant below includes.
Json VantorAnalyticsEvents::BuildInterstitialAdditionalData() const {
    return BuildMissionContext(false);
}

Json VantorAnalyticsEvents::BuildRewardedAdditionalData() const {
    return BuildMissionContext(true);
}

void VantorAnalyticsEvents::TrackUiInteraction(std::string_view uiName, std::string_view uiType,
                                               std::optional<UIInteractionLocation> locationOverride) {
    // An override wins over the tracked location, for callers that know better where the
    // interaction took place.
    const auto location = ToLowerString(locationOverride.value_or(_location.CurrentLocation()));
    _sdk.UiInteraction("interaction", uiName, location, std::string(uiType), ProgressData());
}

// An impression has no interface type, so the SDK gets std::nullopt and not an empty string.
void VantorAnalyticsEvents::TrackMonetisationImpression(std::string_view uiName) {
    _sdk.UiInteraction("impression", uiName, CurrentLocation(), std::nullopt, BuildMissionContext(true));
}

void VantorAnalyticsEvents::TrackMonetisationClick(std::string_view uiName, std::string_view uiType) {
    _sdk.UiInteraction("click", uiName, CurrentLocation(), std::string(uiType), BuildMissionContext(true));
}

// For clicks without an interface type; the rest matches the overload above.
void VantorAnalyticsEvents::TrackMonetisationClick(std::string_view uiName) {
    _sdk.UiInteraction("click", uiName, CurrentLocation(), std::nullopt, BuildMissionContext(true));
}

void VantorAnalyticsEvents::TrackMissionStarted(MissionMode mode, int stage, int attempt) {
    _sdk.MissionStarted(StageMission(mode, stage, attempt), ProgressData());
}

void VantorAnalyticsEvents::TrackMissionCompleted(MissionMode mode, int stage, int attempt) {
    _sdk.MissionCompleted(StageMission(mode, stage, attempt), std::nullopt, ProgressData());
}

void VantorAnalyticsEvents::TrackMissionFailed(MissionMode mode, int stage, int attempt,
                                               float missionProgress) {
    // The gameplay data goes in first and AddProgressData then adds its own key beside it, so
    // neither overwrites the other. The abandon, endless and wave reports are built in the same
    // way.
    Json data{{"gameplay_data", MissionProgressData(missionProgress)}};
    AddProgressData(data);
    _sdk.MissionFailed(StageMission(mode, stage, attempt), FailReason, data);
}

void VantorAnalyticsEvents::TrackMissionAbandoned(MissionMode mode, int stage, int attempt,
                                                  float missionProgress) {
    Json data{{"gameplay_data", MissionProgressData(missionProgress)}};
    AddProgressData(data);
    _sdk.MissionAbandoned(StageMission(mode, stage, attempt), data);
}

void VantorAnalyticsEvents::TrackMissionStep(MissionMode mode, int stage, int attempt,
                                             std::string_view stepName) {
    _sdk.MissionStep(StageMission(mode, stage, attempt), std::nullopt, stepName, ProgressData());
}

void VantorAnalyticsEvents::TrackDailyRewardStarted(int day) {
    _sdk.MissionStarted(DailyRewardMission(day), ProgressData());
}

void VantorAnalyticsEvents::TrackDailyRewardStep(int day, const AnalyticsItemList& rewards) {
    // The day serves twice, as the mission's id and, written as text, as the step's name: day 3
    // sends step "3".
    _sdk.MissionStep(DailyRewardMission(day), Reward("daily_reward", rewards), std::to_string(day),
                     ProgressData());
}

void VantorAnalyticsEvents::TrackDailyRewardCompleted(int day, const AnalyticsItemList& rewards) {
    _sdk.MissionCompleted(DailyRewardMission(day), Reward("daily_reward", rewards), ProgressData());
}

void VantorAnalyticsEvents::TrackEndlessRunStarted(int cycle, int runAttempt) {
    _sdk.MissionStarted(EndlessMission(cycle, runAttempt), ProgressData());
}

void VantorAnalyticsEvents::TrackEndlessCycleCompleted(int cycle, int runAttempt, int leaderboardRank,
                                                       int maxWave, const AnalyticsItemList& rewards) {
    // A finished cycle is described by its rank and highest wave, so it carries no
    // mission_progress, unlike a failed or abandoned run.
    Json data{{"gameplay_data", Json{{"leaderboard_rank", leaderboardRank}, {"max_level", maxWave}}}};
    AddProgressData(data);
    _sdk.MissionCompleted(EndlessMission(cycle, runAttempt), Reward("endless_placement", rewards), data);
}

// Takes a count of waves and converts it to a fraction here, while TrackMissionFailed expects the
// fraction itself.
void VantorAnalyticsEvents::TrackEndlessRunFailed(int cycle, int runAttempt, int wavesCompleted) {
    Json data{{"gameplay_data", MissionProgressData(EndlessProgress(wavesCompleted))}};
    AddProgressData(data);
    _sdk.MissionFailed(EndlessMission(cycle, runAttempt), FailReason, data);
}

void VantorAnalyticsEvents::TrackEndlessRunAbandoned(int cycle, int runAttempt, int wavesCompleted) {
    Json data{{"gameplay_data", MissionProgressData(EndlessProgress(wavesCompleted))}};
    AddProgressData(data);
    _sdk.MissionAbandoned(EndlessMission(cycle, runAttempt), data);
}

// Here the wave is the name and the stage, or the endless cycle, is the id: hard stage 3, wave 7
// becomes type "level_hard", name "7", id 3. The endless test precedes the mode, so an endless run
// is "level_endless" even when the mode is Hard. It is asked at the time of the report, so the run
// must still count as endless then.
AnalyticsMission VantorAnalyticsEvents::WaveMission(MissionMode mode, int stage, int wave,
                                                    int attempt) const {
    std::string type = _endless.IsEndlessRun()     ? "level_endless"
                       : mode == MissionMode::Hard ? "level_hard"
                                                   : "level";
    return {std::move(type), std::to_string(wave), stage, attempt, true};
}

void VantorAnalyticsEvents::TrackWaveMissionStarted(MissionMode mode, int stage, int wave, int attempt) {
    _sdk.MissionStarted(WaveMission(mode, stage, wave, attempt), ProgressData());
}

void VantorAnalyticsEvents::TrackWaveMissionCompleted(MissionMode mode, int stage, int wave, int attempt,
                                                      float reachedScore, float castleHealth) {
    Json data{{"gameplay_data", WaveGameplayData(reachedScore, castleHealth)}};
    AddProgressData(data);
    _sdk.MissionCompleted(WaveMission(mode, stage, wave, attempt), std::nullopt, data);
}

void VantorAnalyticsEvents::TrackWaveMissionFailed(MissionMode mode, int stage, int wave, int attempt,
                                                   float reachedScore, float castleHealth) {
    Json data{{"gameplay_data", WaveGameplayData(reachedScore, castleHealth)}};
    AddProgressData(data);
    _sdk.MissionFailed(WaveMission(mode, stage, wave, attempt), FailReason, data);
}

void VantorAnalyticsEvents::TrackWaveMissionAbandoned(MissionMode mode, int stage, int wave, int attempt,
                                                      float reachedScore, float castleHealth) {
    Json data{{"gameplay_data", WaveGameplayData(reachedScore, castleHealth)}};
    AddProgressData(data);
    _sdk.MissionAbandoned(WaveMission(mode, stage, wave, attempt), data);
}

void VantorAnalyticsEvents::TrackWaveMissionStep(MissionMode mode, int stage, int wave, int attempt,
                                                 std::string_view stepName, const Json* additionalData) {
    // Null means no extra data. Otherwise the caller's object is copied, so adding progress_data
    // leaves the original untouched and keeps its keys, such as cards_data, beside the new one.
    Json data = additionalData != nullptr ? *additionalData : Json::object();
    AddProgressData(data);
    _sdk.MissionStep(WaveMission(mode, stage, wave, attempt), std::nullopt, stepName, data);
}

// What was spent comes with the event data and what was received comes separately; both are turned
// into products in the same way. The context includes mission progress, so a purchase made during
// a battle shows how far the run had got.
void VantorAnalyticsEvents::TrackEconomy(const EconomyEventData& eventData,
                                         const AnalyticsItemList& received) {
    _sdk.EconomyTransaction(eventData.transactionName, BuildAnalyticsProduct(eventData.spent),
                            BuildAnalyticsProduct(received), eventData.placement, BuildMissionContext(true));
}

void VantorAnalyticsEvents::TrackInventoryBalance(const AnalyticsItemInfo& item, int balance) {
    if (item.ignoreVantorAnalytics)
        return;
    // Any product type other than Item is reported as a currency, so a type added later would go
    // there too.
    if (item.vantorAnalyticsProductType == AnalyticsProductType::Item)
        _sdk.ItemBalance(item.vantorAnalyticsType, item.vantorAnalyticsTitle, balance);
    else
        _sdk.CurrencyBalance(item.vantorAnalyticsType, item.vantorAnalyticsTitle, balance);
}

// Trims the ends, lowers the case and turns each inner blank into an underscore: " Fire Mage "
// gives "fire_mage", and two blanks in a row give two underscores.
std::string VantorAnalyticsEvents::ToAnalyticsName(std::string_view value) {
    // The cast is needed because std::isspace is undefined for negative values, which a plain char
    // can hold.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(value.begin(), value.end(), blank);
    // Calling base() on the reverse iterator gives the position just past the last character that
    // is not blank, ready to use as an end.
    const auto last = std::find_if_not(value.rbegin(), value.rend(), blank).base();
    // In a text of blanks alone, first runs to the end and last falls back to the beginning; in an
    // empty one they are equal. Both give "unknown".
    if (first >= last)
        return "unknown";
    std::string name(first, last);
    for (char& c : name)
        c = blank(c) ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string VantorAnalyticsEvents::FormatCardUpgradePlacement(std::string_view heroName,
                                                              std::string_view cardName) {
    // Each part is cleaned separately, so an empty card name still fills its place: "Ice Queen"
    // and "" give "card_upgrade_ice_queen_unknown".
    return "card_upgrade_" + ToAnalyticsName(heroName) + "_" + ToAnalyticsName(cardName);
}

std::string_view ToLowerString(UIInteractionLocation location) {
    switch (location) {
        case UIInteractionLocation::Gameplay:
            return "gameplay";
        case UIInteractionLocation::Arena:
            return "arena";
        case UIInteractionLocation::Shop:
            return "shop";
        case UIInteractionLocation::EndlessMode:
            return "endless_mode";
        case UIInteractionLocation::MainMenu:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enumeration. Having no default label lets a compiler warn about an enumerator that
            // is not handled.
            break;
    }
    return "main_menu";
}

}  // namespace quorvane
