/*
 * Sends mission steps to the analytics. Mode, stage, round and attempt are read from their systems
 * at the moment of the call, so a step must be tracked before anything moves them on. With stage
 * index 2, round index 4 and attempt index 0 a wave step reports stage 3, wave 5, attempt 1.
 */
#include "battle/run/run_mission_steps.h"

#include "battle/abilities/round_event_provider.h"
#include "core/analytics/vantor_analytics_events.h"
#include "meta/stages/stage_system.h"

namespace quorvane {
namespace {

// Any mode other than HARD is reported as Normal.
MissionMode ModeOf(const StageSystem& stages) {
    return stages.CurrentModeType() == StageModeType::HARD ? MissionMode::Hard : MissionMode::Normal;
}

}  // namespace

RunMissionSteps::RunMissionSteps(VantorAnalyticsEvents& analytics, StageSystem& stageSystem,
                                 IRoundEventProvider& rounds)
    : _analytics(analytics), _stageSystem(stageSystem), _rounds(rounds) {}

void RunMissionSteps::TrackWaveStep(std::string_view stepName, const Json* additionalData) {
    _analytics.TrackWaveMissionStep(ModeOf(_stageSystem), _stageSystem.SelectedStageIndex() + 1,
                                    _rounds.RoundIndex() + 1, _stageSystem.AttemptIndex() + 1, stepName,
                                    additionalData);
}

// The stage's event goes out first, then the wave's under the same name and without additional
// data.
void RunMissionSteps::TrackMissionAndWaveStep(std::string_view stepName) {
    _analytics.TrackMissionStep(ModeOf(_stageSystem), _stageSystem.SelectedStageIndex() + 1,
                                _stageSystem.AttemptIndex() + 1, stepName);
    TrackWaveStep(stepName);
}

}  // namespace quorvane
