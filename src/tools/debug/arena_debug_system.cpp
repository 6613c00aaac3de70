/*
 * Carries the arena's debug settings into the live systems at the start of a match and undoes the
 * change to the player's stats at its end. The debug switch and the development environment must
 * both be on, and every query and override goes through that one test. Binding copies the settings
 * from the single config record, and the system receives that copy through the container.
 */
#include "tools/debug/arena_debug_system.h"

#include "battle/arena/arena_enemy_controller.h"
#include "battle/arena/arena_enemy_static_stat_system.h"
#include "core/time/time_service.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "meta/arena/arena_system.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"
#include "tools/debug/arena_debug_config.h"
#include "tools/debug/development_environment.h"

#include <fmt/format.h>

#include <vector>

namespace quorvane {

bool ArenaDebugSystem::IsDebugMode() const {
    return _settings.IsDebugMode() && DevelopmentEnvironment::IsActive();
}

bool ArenaDebugSystem::IsMatchRewardsSkipped() const {
    return IsDebugMode() && _settings.SkipMatchRewards();
}

void ArenaDebugSystem::Initialize() {
    if (!IsDebugMode())
        return;
    TimeService::SetTimeScale(_settings.DebugTimeScale());
    // The switch alone changes nothing: a tier must be chosen too. The same holds for the strategy
    // below.
    if (_settings.OverrideTier() && _settings.TierOverride() != nullptr) {
        _enemyStaticStatSystem.OverrideTier(_settings.TierOverride());
        // The rating follows the tier, so the player's standing matches the opponent being faced.
        _arenaSystem.SetRating(_settings.TierOverride()->RequiredRating());
    }
    if (_settings.OverrideStrategy() && _settings.StrategyOverride() != nullptr)
        _arenaEnemyController.OverrideStrategy(_settings.StrategyOverride());
    if (_settings.DisableEnemyStatMultipliers())
        _enemyStaticStatSystem.DisableMultipliers();
    if (_settings.DisablePlayerStatMultipliers()) {
        _staticStatSystem.UnitStats().ResetModifiers();
        _staticStatSystem.TowerStats().ResetModifiers();
        // Remembered so that Dispose recalculates the stats only when they were really reset.
        _playerStatsReset = true;
    }
}

void ArenaDebugSystem::Dispose() {
    if (!_playerStatsReset)
        return;
    // The destructor calls Dispose as well; with the flag lowered, a second call does nothing.
    _playerStatsReset = false;
    _staticStatSystem.RecalculatePlayerStats();
}

void BindArenaDebug(di::Container& container, const ContentDatabase& content) {
    const std::vector<const ArenaDebugConfig*> configs = content.All<ArenaDebugConfig>();
    // Both an empty list and a list of several stop the binding here, before front() is used.
    if (configs.size() != 1)
        throw di::Error(
            fmt::format("the content has {} records of ArenaDebugConfig, and the arena needs exactly one",
                        configs.size()));
    const ArenaDebugConfig& config = *configs.front();
    container.Instance(const_cast<ArenaDebugConfig&>(config));
    // The lambda keeps a reference to the content's record, so the content must still exist when
    // the settings are created.
    container.Single<ArenaDebugSettings>().FromMethod([&config](di::Container&) {
        return std::make_unique<ArenaDebugSettings>(config.GetArenaDebugSettings());
    });
    container.Lazy<ArenaDebugSystem>().FromMethod([](di::Container& c) {
        return std::make_unique<ArenaDebugSystem>(
            c.Resolve<ArenaDebugSettings>(), c.Resolve<ArenaEnemyStaticStatSystem>(),
            c.Resolve<ArenaEnemyController>(), c.Resolve<ArenaSystem>(), c.Resolve<StaticStatSystem>());
    });
}

}  // namespace quorvane
