/*
 * Returns the base stats of a unit or tower by reference: the bag stored for it, or else its
 * authored stats, so a caller must not keep the result across a clearing of the base layer.
 */
#include "defs/buildings/tower_data.h"
#include "defs/units/unit_data.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

namespace quorvane {

const UnitStaticStatsRepository::Totals& UnitStaticStatsRepository::GetBaseStats(
    const UnitData* unitData) const {
    if (const auto it = _baseStats.find(unitData); it != _baseStats.end())
        return it->second.Data();
    return unitData->Stats();
}

const TowerStaticStatsRepository::Totals& TowerStaticStatsRepository::GetBaseStats(
    const TowerData* towerData) const {
    if (const auto it = _baseStats.find(towerData); it != _baseStats.end())
        return it->second.Data();
    return towerData->Stats();
}

}  // namespace quorvane
