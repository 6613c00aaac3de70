/*
 * Keeps the player's power figure in step with the stat sheet. Initialize subscribes to
 * OnRefreshed; from then on each refresh computes the figure again from the repositories and the
 * active heroes' cards, and OnPowerChanged fires only when the whole number differs.
 */
#include "meta/stats/player_power_system.h"

#include "defs/stats/player_stat_config.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/power_formula.h"
#include "meta/stats/stat_sources.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/unit_static_stats_repository.h"

#include <algorithm>

namespace quorvane {

void PlayerPowerSystem::Initialize() {
    _refreshed = _staticStatSystem.OnRefreshed.Connect([this] { Recalculate(); });
    _currentPower = CalculatePower();
}

void PlayerPowerSystem::Recalculate() {
    const int power = CalculatePower();
    if (power == _currentPower)
        return;
    const int old = _currentPower;
    // Stored before the event, so a listener that reads CurrentPower gets the new figure.
    _currentPower = power;
    OnPowerChanged(old, power);
}

int PlayerPowerSystem::CalculatePower() const {
    // Unit damage 0.5 and health 0.25 give 1.5 * 1.25 * 1000 = 1875; with no card bonus and 20
    // castle health above the default, the power is 1875 + 200 = 2075.
    const float power =
        CalculateUnitStatsMultiplier() * 1000.0f * std::max(1.0f, CalculateUnitCardMultiplier()) +
        CalculatePlayerStatsBonus();
    return TruncatePower(power);
}

// Only the totals count: the heroes' level multipliers and the modifiers for every unit, not those aimed
// at one unit type.
float PlayerPowerSystem::CalculateUnitStatsMultiplier() const {
    const float damage = _unitStats.GetTotalMultiplier(UnitStatType::DAMAGE);
    const float health = _unitStats.GetTotalMultiplier(UnitStatType::HP);
    return std::max(1.0f, (1 + damage) * (1 + health));
}

float PlayerPowerSystem::CalculateUnitCardMultiplier() const {
    CardMultiplierSum sum;
    for (const HeroStats& hero : _collectibles.ActiveHeroes())
        for (const CardStats& card : hero.cards)
            if (card.unlocked)
                sum.Add(card);
    return sum.Multiplier();
}

float PlayerPowerSystem::CalculatePlayerStatsBonus() const {
    // Health below the default makes this negative and lowers the power.
    return (_playerStats.Get(PlayerStatType::HEALTH_POINT) - BaseCastleHealth(_playerStatConfig)) * 10.0f;
}

}  // namespace quorvane
