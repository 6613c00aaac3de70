#pragma once
// The player's progress as the services below the rules read it (core's analytics, review and advertising
// pacing): the stage system for stages, the install tracker for the install. The player's level and the
// endless run have no system yet; until they land, every player is on the first level and never in an
// endless run, which is what a new install reports too.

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

class FirstPlayerLevel final : public IPlayerLevel {
  public:
    int LevelIndex() const override { return 0; }
};

class NoEndlessRun final : public IEndlessRunProgress {
  public:
    bool IsEndlessRun() const override { return false; }
    int CycleNumber() const override { return 0; }
    int RunAttempt() const override { return 0; }
    int WaveReached() const override { return 0; }
};

}  // namespace quorvane
