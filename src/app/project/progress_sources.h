#pragma once
// The player's progress as the services below the rules read it (core's analytics, review and advertising
// pacing): the stage system for stages, the install tracker for the install.

#include "core/analytics/player_progress.h"

namespace quorvane {

class PlayerInstallTracker;
class StageSystem;

class StageProgress final : public IStageProgress {
  public:
    explicit StageProgress(StageSystem& stages) : _stages(stages) {}
    int LastAvailableIndex() const override;
    int SelectedIndex() const override;
    int AttemptIndex() const override;
    bool IsHardMode() const override;
    float MissionProgress() const override;
    bool WasLastStageVictory() const override;
    Event<>& OnLastAvailableIndexChanged() override;
    Event<>& OnStageStarted() override;
    Event<float>& OnStageAbandoned() override;
    Event<float>& OnStageFinished() override;

  private:
    StageSystem& _stages;
};

class PlayerInstall final : public IPlayerInstall {
  public:
    explicit PlayerInstall(const PlayerInstallTracker& tracker) : _tracker(tracker) {}
    std::string InstallVersion() const override;
    int DaysSinceInstall() const override;

  private:
    const PlayerInstallTracker& _tracker;
};

}  // namespace quorvane
