#pragma once
// The arena's developer switches (content/arena_debug_configs/): a fixed opponent tier or strategy, the
// opponent's or the player's stat scaling switched off, a game speed and the match rewards skipped, so
// that arena balance can be tried quickly. The arena scene copies them into an ArenaDebugSettings when it
// starts; they act only in a development run.

#include "defs/arena/arena_config.h"
#include "defs/arena/arena_strategy_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class ArenaDebugSettings {
  public:
    ArenaDebugSettings() = default;
    ArenaDebugSettings(bool isDebugMode, float debugTimeScale, bool overrideTier,
                       const ArenaTierData* tierOverride, bool overrideStrategy,
                       const ArenaEnemyStrategyData* strategyOverride, bool disableEnemyStatMultipliers,
                       bool disablePlayerStatMultipliers, bool skipMatchRewards)
        : _isDebugMode(isDebugMode),
          _debugTimeScale(debugTimeScale),
          _overrideTier(overrideTier),
          _tierOverride(tierOverride),
          _overrideStrategy(overrideStrategy),
          _strategyOverride(strategyOverride),
          _disableEnemyStatMultipliers(disableEnemyStatMultipliers),
          _disablePlayerStatMultipliers(disablePlayerStatMultipliers),
          _skipMatchRewards(skipMatchRewards) {}

    bool IsDebugMode() const { return _isDebugMode; }
    float DebugTimeScale() const { return _debugTimeScale; }
    bool OverrideTier() const { return _overrideTier; }
    const ArenaTierData* TierOverride() const { return _tierOverride; }
    bool OverrideStrategy() const { return _overrideStrategy; }
    const ArenaEnemyStrategyData* StrategyOverride() const { return _strategyOverride; }
    bool DisableEnemyStatMultipliers() const { return _disableEnemyStatMultipliers; }
    bool DisablePlayerStatMultipliers() const { return _disablePlayerStatMultipliers; }
    bool SkipMatchRewards() const { return _skipMatchRewards; }

  private:
    bool _isDebugMode = false;
    float _debugTimeScale = 1;
    bool _overrideTier = false;
    const ArenaTierData* _tierOverride = nullptr;
    bool _overrideStrategy = false;
    const ArenaEnemyStrategyData* _strategyOverride = nullptr;
    bool _disableEnemyStatMultipliers = false;
    bool _disablePlayerStatMultipliers = false;
    bool _skipMatchRewards = false;
};

class ArenaDebugConfig {
  public:
    ArenaDebugSettings GetArenaDebugSettings() const {
        return ArenaDebugSettings(_isDebugMode, _debugTimeScale, _overrideTier, _tierOverride.Get(),
                                  _overrideStrategy, _strategyOverride.Get(), _disableEnemyStatMultipliers,
                                  _disablePlayerStatMultipliers, _skipMatchRewards);
    }

    // Whether a field that depends on a switch is shown: only with the master switch and its own on.
    bool ShowTierOverride() const { return _isDebugMode && _overrideTier; }
    bool ShowStrategyOverride() const { return _isDebugMode && _overrideStrategy; }

    float DebugTimeScale() const { return _debugTimeScale; }

  private:
    std::string _guid;
    bool _isDebugMode = false;
    // Above 0, at most the engine's highest speed.
    float _debugTimeScale = 1;
    // Tier override
    bool _overrideTier = false;
    Ref<ArenaTierData> _tierOverride;
    // Strategy override
    bool _overrideStrategy = false;
    Ref<ArenaEnemyStrategyData> _strategyOverride;
    // Stat multipliers
    bool _disableEnemyStatMultipliers = false;
    bool _disablePlayerStatMultipliers = false;
    // Match results
    bool _skipMatchRewards = false;
    BOOST_DESCRIBE_CLASS(ArenaDebugConfig, (), (), (),
                         (_guid, _isDebugMode, _debugTimeScale, _overrideTier, _tierOverride,
                          _overrideStrategy, _strategyOverride, _disableEnemyStatMultipliers,
                          _disablePlayerStatMultipliers, _skipMatchRewards))
};

}  // namespace quorvane
