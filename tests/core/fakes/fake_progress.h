/*
 * Fakes for four progress interfaces, backed by public fields that the overrides return unchanged.
 * A test writes a field and raises the matching event itself, because assigning a field notifies
 * nobody. Only the stage fake has events, and Unlock is its one shortcut that does both steps.
 */
#pragma once
// Progress that a test sets by hand, with the events the real systems raise.

#include "core/analytics/player_progress.h"

#include <string>

namespace quorvane::testing {

struct FakeStages final : IStageProgress {
    int lastAvailable = 0, selected = 0, attempt = 0;
    bool hard = false, lastWon = false;
    float progress = 0;
    // The accessors hand out references to these members, so a listener subscribes to the very
    // event that the test raises.
    Event<> lastAvailableChanged, started;
    Event<float> abandoned, finished;

    int LastAvailableIndex() const override { return lastAvailable; }
    int SelectedIndex() const override { return selected; }
    int AttemptIndex() const override { return attempt; }
    bool IsHardMode() const override { return hard; }
    float MissionProgress() const override { return progress; }
    bool WasLastStageVictory() const override { return lastWon; }
    Event<>& OnLastAvailableIndexChanged() override { return lastAvailableChanged; }
    Event<>& OnStageStarted() override { return started; }
    Event<float>& OnStageAbandoned() override { return abandoned; }
    Event<float>& OnStageFinished() override { return finished; }

    // The index is stored before the event is raised, so a handler that reads it back sees the new
    // value. Nothing compares it with the old one: unlocking 3 twice raises the event twice.
    void Unlock(int index) {
        lastAvailable = index;
        lastAvailableChanged.Raise();
    }
};

struct FakeInstall final : IPlayerInstall {
    std::string version = "1.0.0";
    int days = 0;
    std::string InstallVersion() const override { return version; }
    int DaysSinceInstall() const override { return days; }
};

struct FakeLevel final : IPlayerLevel {
    int level = 0;
    int LevelIndex() const override { return level; }
};

struct FakeEndless final : IEndlessRunProgress {
    bool running = false;
    int cycle = 1, runAttempt = 1, wave = 0;
    bool IsEndlessRun() const override { return running; }
    int CycleNumber() const override { return cycle; }
    int RunAttempt() const override { return runAttempt; }
    int WaveReached() const override { return wave; }
};

}  // namespace quorvane::testing
