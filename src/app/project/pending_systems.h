#pragma once
// What the systems of later work will answer, until they land: never in an endless run. This is exactly
// what a new install reports, so each rule that asks behaves as it will for a player who has none of it
// yet. It goes when its system is bound in its place.

#include "core/analytics/player_progress.h"

namespace quorvane {

class NoEndlessRun final : public IEndlessRunProgress {
  public:
    bool IsEndlessRun() const override { return false; }
    int CycleNumber() const override { return 0; }
    int RunAttempt() const override { return 0; }
    int WaveReached() const override { return 0; }
};

}  // namespace quorvane
