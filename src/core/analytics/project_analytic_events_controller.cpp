/*
 * Reports stage runs and item balances for the whole application by forwarding progress signals to
 * the two analytics services. Stage numbers and attempts are read from IStageProgress when a
 * signal arrives and shifted from 0-based to 1-based. The one piece of state, _isAbandoned, is set
 * by the abandon signal and read by the finish signal, so the abandon signal has to come first for
 * the failure report to be held back.
 */
#include "core/analytics/project_analytic_events_controller.h"

#include "core/analytics/app_analytics_events.h"
#include "core/analytics/player_progress.h"
#include "core/analytics/vantor_analytics_events.h"

namespace quorvane {

ProjectAnalyticEventsController::ProjectAnalyticEventsController(VantorAnalyticsEvents& vantor,
                                                                 AppAnalyticsEvents& app,
                                                                 IStageProgress& stages,
                                                                 IInventoryEvents& inventory,
                                                                 const IEndlessRunProgress& endless)
    : _vantor(vantor), _app(app), _stages(stages), _endless(endless) {
    _connections += _stages.OnStageStarted().Connect([this] { OnStageStarted(); });
    _connections += _stages.OnStageAbandoned().Connect([this](float rate) { OnStageAbandoned(rate); });
    _connections += _stages.OnStageFinished().Connect([this](float rate) { OnStageFinished(rate); });
    // Each change is forwarded unfiltered; TrackInventoryBalance drops the items marked to be
    // ignored.
    _connections += inventory.OnItemAmountChanged().Connect(
        [this](const AnalyticsItemInfo& item, int amount) { _vantor.TrackInventoryBalance(item, amount); });
}

void ProjectAnalyticEventsController::OnStageStarted() {
    // An endless run has its own start report, TrackEndlessRunStarted, so it is not announced as a
    // stage too.
    if (_endless.IsEndlessRun())
        return;
    _isAbandoned = false;
    _vantor.TrackMissionStarted(_stages.IsHardMode() ? MissionMode::Hard : MissionMode::Normal,
                                _stages.SelectedIndex() + 1, _stages.AttemptIndex() + 1);
}

void ProjectAnalyticEventsController::OnStageAbandoned(float completionRate) {
    _isAbandoned = true;
    _vantor.TrackMissionAbandoned(_stages.IsHardMode() ? MissionMode::Hard : MissionMode::Normal,
                                  _stages.SelectedIndex() + 1, _stages.AttemptIndex() + 1, completionRate);
}

void ProjectAnalyticEventsController::OnStageFinished(float completionRate) {
    const MissionMode mode = _stages.IsHardMode() ? MissionMode::Hard : MissionMode::Normal;
    const int stage = _stages.SelectedIndex() + 1;
    const int attempt = _stages.AttemptIndex() + 1;
    if (completionRate >= 1) {
        _vantor.TrackMissionCompleted(mode, stage, attempt);
        // The stage is the last one open only until this win unlocks the next: a first win.
        if (mode == MissionMode::Normal && stage == MilestoneStage &&
            _stages.SelectedIndex() == _stages.LastAvailableIndex())
            _app.TrackStageMilestoneCompleted();
    } else if (!_isAbandoned) {
        _vantor.TrackMissionFailed(mode, stage, attempt, completionRate);
    }
    // Cleared after a win, a loss or an abandoned run alike, so the next run starts with no mark.
    _isAbandoned = false;
}

}  // namespace quorvane
