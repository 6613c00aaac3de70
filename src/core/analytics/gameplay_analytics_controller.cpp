/*
 * Listens to a battle's signals and answers each with a report about the wave in play. The
 * constructor connects the handlers. Each handler asks CurrentWave for the mode, mission, wave and
 * attempt at that moment, adds health figures or card data where the report carries them, and
 * hands the result to VantorAnalyticsEvents. The state kept between signals is _isAbandoned, which
 * links an abandoned stage to the finish signal that follows it. Picks from the three card sources
 * meet in TrackCardsStep, so they share one payload shape.
 */
#include "core/analytics/gameplay_analytics_controller.h"

#include "core/analytics/battle_progress.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

namespace quorvane {

// A snapshot taken for one report and then dropped. It is not cached, because the wave index and
// attempt move on between signals.
struct GameplayAnalyticsController::Wave {
    MissionMode mode;
    int mission;  // the stage number, or the endless run's cycle number
    int wave;     // from 1
    int attempt;
};

GameplayAnalyticsController::GameplayAnalyticsController(VantorAnalyticsEvents& vantor,
                                                         IStageProgress& stages,
                                                         const IEndlessRunProgress& endless, Sources sources)
    : _vantor(vantor), _stages(stages), _endless(endless), _sources(sources) {
    // The handlers capture this, so their connections are collected in _connections, which Dispose
    // clears. A handler left connected after the controller is gone would run on a dead object.
    _connections += _sources.waves.OnWaveStarted().Connect([this] { OnWaveStarted(); });
    _connections += _sources.waves.OnWaveCompleted().Connect([this] { OnWaveCompleted(); });
    // The abandon signal's completion rate is dropped here: a wave's report carries the units'
    // health and the castle's health instead.
    _connections += _stages.OnStageAbandoned().Connect([this](float) { OnStageAbandoned(); });
    _connections += _stages.OnStageFinished().Connect([this](float rate) { OnStageFinished(rate); });
    _connections += _sources.gameplayUpgrades.OnUpgradeApplied().Connect([this](const std::string& picked) {
        OnUpgradePicked(VantorAnalyticsConstants::StepLevelCard, picked, _sources.gameplayUpgrades);
    });
    _connections += _sources.bossChestUpgrades.OnUpgradeApplied().Connect([this](const std::string& picked) {
        OnUpgradePicked(VantorAnalyticsConstants::StepRune, picked, _sources.bossChestUpgrades);
    });
    _connections +=
        _sources.mysteryCardShop.OnCardClaimed().Connect([this](int index) { OnMysteryCardClaimed(index); });
    _connections += _sources.endlessRunEnd.OnRunEnded().Connect(
        [this](EndlessRunEndReason reason) { OnEndlessRunEnded(reason); });
}

GameplayAnalyticsController::Wave GameplayAnalyticsController::CurrentWave() const {
    const MissionMode mode = _stages.IsHardMode() ? MissionMode::Hard : MissionMode::Normal;
    // Indexes count from 0 and reports from 1, so WaveIndex 4 is reported as wave 5. The stage and
    // its attempt are shifted in the same way below, while the endless cycle and run attempt are
    // passed on as they come.
    const int wave = _sources.waves.WaveIndex() + 1;
    if (_endless.IsEndlessRun())
        return {mode, _endless.CycleNumber(), wave, _endless.RunAttempt()};
    return {mode, _stages.SelectedIndex() + 1, wave, _stages.AttemptIndex() + 1};
}

void GameplayAnalyticsController::OnWaveStarted() {
    // A win leaves OnStageFinished before the flag is reset, so each wave's start clears it as
    // well. A stale flag would swallow the report of a later loss.
    _isAbandoned = false;
    const Wave w = CurrentWave();
    _vantor.TrackWaveMissionStarted(w.mode, w.mission, w.wave, w.attempt);
}

void GameplayAnalyticsController::OnWaveCompleted() {
    const Wave w = CurrentWave();
    _vantor.TrackWaveMissionCompleted(w.mode, w.mission, w.wave, w.attempt,
                                      static_cast<float>(_sources.waves.GetCurrentHealthPercent()),
                                      _sources.waves.CastleHealthFraction() * 100);
}

void GameplayAnalyticsController::OnStageAbandoned() {
    // Set before the finish signal arrives. OnStageFinished reads it to tell giving up from
    // losing.
    _isAbandoned = true;
    const Wave w = CurrentWave();
    _vantor.TrackWaveMissionAbandoned(w.mode, w.mission, w.wave, w.attempt,
                                      static_cast<float>(_sources.waves.GetCurrentHealthPercent()),
                                      _sources.waves.CastleHealthFraction() * 100);
}

void GameplayAnalyticsController::OnStageFinished(float completionRate) {
    // A rate of 1 or more is a win, and the last wave's success is reported by OnWaveCompleted, so
    // there is nothing to add here.
    if (completionRate >= 1)
        return;
    if (!_isAbandoned) {
        const Wave w = CurrentWave();
        _vantor.TrackWaveMissionFailed(w.mode, w.mission, w.wave, w.attempt,
                                       static_cast<float>(_sources.waves.GetCurrentHealthPercent()),
                                       _sources.waves.CastleHealthFraction() * 100);
    }
    _isAbandoned = false;
}

void GameplayAnalyticsController::OnUpgradePicked(std::string_view stepName, const std::string& picked,
                                                  const IUpgradePicks& picks) {
    // Starting from Json::array() makes an empty offer go out as [], where a default Json would go
    // out as null.
    Json suggested = Json::array();
    for (const std::string& name : picks.ActiveUpgradesSelection())
        suggested.push_back(name);
    TrackCardsStep(stepName, Json{{"card_picked", picked}, {"card_suggested", std::move(suggested)}});
}

void GameplayAnalyticsController::OnMysteryCardClaimed(int index) {
    const std::vector<std::string> cards = _sources.mysteryCardShop.GeneratedCards();
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    // With 3 generated cards, indexes 0 to 2 pass and 3 is logged and dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= cards.size()) {
        log::Warn("[Analytics] A mystery card was claimed at {} of {} generated; not reported", index,
                  cards.size());
        return;
    }
    TrackCardsStep(
        VantorAnalyticsConstants::StepMysteryCard,
        Json{{"card_picked", cards[static_cast<std::size_t>(index)]}, {"card_suggested", Json::array()}});
}

void GameplayAnalyticsController::TrackCardsStep(std::string_view stepName, const Json& cardsData) {
    const Wave w = CurrentWave();
    // The pointer to this local is good for the length of the call, which is enough:
    // TrackWaveMissionStep copies the object before adding to it.
    const Json data{{"cards_data", cardsData}};
    _vantor.TrackWaveMissionStep(w.mode, w.mission, w.wave, w.attempt, stepName, &data);
}

void GameplayAnalyticsController::OnEndlessRunEnded(EndlessRunEndReason reason) {
    const Wave w = CurrentWave();
    // The index of the wave in play equals the number of waves before it. A run that ends at index
    // 4 is reported as wave 5 with 4 waves completed.
    const int wavesCompleted = _sources.waves.WaveIndex();
    const auto reachedScore = static_cast<float>(_sources.waves.GetCurrentHealthPercent());
    const float castleHealth = _sources.waves.CastleHealthFraction() * 100;
    // Each ending sends two reports, first for the whole run and then for the wave it stopped on.
    // The figures are read once above, so both describe the same moment.
    switch (reason) {
        case EndlessRunEndReason::SURRENDER:
            _vantor.TrackEndlessRunAbandoned(w.mission, w.attempt, wavesCompleted);
            _vantor.TrackWaveMissionAbandoned(w.mode, w.mission, w.wave, w.attempt, reachedScore,
                                              castleHealth);
            break;
        case EndlessRunEndReason::DEFEAT:
            _vantor.TrackEndlessRunFailed(w.mission, w.attempt, wavesCompleted);
            _vantor.TrackWaveMissionFailed(w.mode, w.mission, w.wave, w.attempt, reachedScore, castleHealth);
            break;
    }
}

}  // namespace quorvane
