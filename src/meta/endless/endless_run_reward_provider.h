#pragma once
// The meta rewards of a finished endless run, from the config's run reward settings: the base rewards grow
// with the waves completed up to the base reward wave, each wave beyond it adds the per-wave rewards, equal
// items (and equipment rarities) are merged, and each merged amount is capped where a maximum is authored.
// Every product is taken in single precision and rounded to the nearest integer, ties to even.

#include "defs/items/reward.h"

namespace quorvane {

class EndlessModeConfig;

class EndlessRunRewardProvider {
  public:
    explicit EndlessRunRewardProvider(const EndlessModeConfig& config) : _config(config) {}

    // None for 0 waves. An amount too large for the counters is held at their largest value.
    Rewards GetRunRewards(int completedWaves) const;

  private:
    const EndlessModeConfig& _config;
};

}  // namespace quorvane
