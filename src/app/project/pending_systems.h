#pragma once
// What the systems of later work will answer, until they land: never in an endless run, and no tutorial
// waiting for an unlocked feature. These are exactly what a new install reports, so each rule that asks
// behaves as it will for a player who has none of it yet. Each goes when its system is bound in its place.

#include "core/analytics/player_progress.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {

class NoEndlessRun final : public IEndlessRunProgress {
  public:
    bool IsEndlessRun() const override { return false; }
    int CycleNumber() const override { return 0; }
    int RunAttempt() const override { return 0; }
    int WaveReached() const override { return 0; }
};

class NoMenuTutorials final : public PendingTutorials {
  public:
    void AddPendingTutorial(const std::string&) override {}
};

}  // namespace quorvane
