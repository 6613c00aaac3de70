#pragma once
// A unit card as authored: a collectible card that stands for one in-run building card, whose level makes
// that building stronger. Its stat curves give a fraction per unit stat and level; the building card's
// data decides what the fractions grow: a unit-spawn or graveyard building's unit, a tower or caster's
// tower stats (damage and healing only), or a buff card's first add-stat module.
//
// Callers pass the multipliers that the card's progression resolver gives for the player's cohort, never
// the card's own curves directly, so that cohort A's curves per rarity take effect.

#include "defs/buildings/building_types.h"
#include "defs/cards/collectible_item_data.h"
#include "defs/cards/upgradable_unit_stat_data.h"
#include "engine/base/ordered_map.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class BaseBuildingData;

using UnitStatValues = OrderedMap<UnitStatType, float>;

// A buff card's authored value and the value its level gives.
struct BuffValue {
    float base = 0;
    float scaled = 0;
    bool operator==(const BuffValue&) const = default;
};

class UnitCardItemData : public BaseCollectibleItemData {
  public:
    // UNIT_SPAWN when the card has no building card or the card no building.
    quorvane::BuildingType BuildingType() const;
    const quorvane::AddBuildingUpgrade* AddBuildingUpgrade() const { return _addBuildingUpgrade.Get(); }
    // The card's own material, which cohort A uses in place of the shared one; null when unset.
    const UnitCardMaterialItemData* CardMaterial() const { return _cardMaterial.Get(); }
    const std::vector<UpgradableUnitStatData>& UpgradeUnitStats() const { return _upgradeUnitStats; }
    // A placeholder: it matches no building card and takes no part in chests, deals or simulations.
    bool IsFake() const { return _isFake; }

    // The card's own curves at a level index, one entry per row in row order.
    UnitStatValues GetUnitMultipliers(int level) const;
    // A unit-spawn or graveyard card's unit stats; empty for every other card.
    UnitStatValues GetBaseUnitStats() const;
    // Every multiplied stat v becomes v + v x m; a stat the unit lacks is added as 0.
    UnitStatValues GetUnitStats(const UnitStatValues& unitStatMultipliers) const;
    // A tower or caster card's tower stats; empty for every other card.
    UnitStatValues GetBaseTowerStats() const;
    // Only damage and healing grow on a tower.
    UnitStatValues GetTowerStats(const UnitStatValues& unitStatMultipliers) const;
    // A buff card with curves shows a value that depends on the level.
    bool HasBuffUpgradeScaling() const;
    // The first add-stat-to-units module of a buff card: its value, and that value grown by the multiplier
    // of its stat; (0, 0) for any other card.
    BuffValue GetBuffValue(const UnitStatValues& unitMultipliers) const;

  private:
    const BaseBuildingData* BuildingData() const;

    // Unit Stats
    std::vector<UpgradableUnitStatData> _upgradeUnitStats;
    Ref<quorvane::AddBuildingUpgrade> _addBuildingUpgrade;
    Ref<UnitCardMaterialItemData> _cardMaterial;
    // Flags
    bool _isFake = false;
    BOOST_DESCRIBE_CLASS(UnitCardItemData, (BaseCollectibleItemData), (), (),
                         (_upgradeUnitStats, _addBuildingUpgrade, _cardMaterial, _isFake))
};

}  // namespace quorvane
