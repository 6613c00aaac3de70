#pragma once
// How much upgrade material a unit card has received over its life: what its levels cost by cohort A's
// table, whatever the player's cohort, plus what of its material the player holds. The chests' card
// provider favours the card that has received the least.

#include "defs/items/rarity.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

class UnitCardCohortConfig;
class UnitCardItem;
class UnitCardSystem;

class UnitCardReceivedMaterialCalculator {
  public:
    UnitCardReceivedMaterialCalculator(const UnitCardSystem& unitCardSystem,
                                       const UnitCardCohortConfig& unitCardCohortConfig)
        : _unitCardSystem(unitCardSystem), _unitCardCohortConfig(unitCardCohortConfig) {}

    int GetTotalReceivedMaterials(const UnitCardItem& item);
    // Entry i is the material that levels 0 to i cost; built once per rarity and kept.
    const std::vector<int>& GetSpentMaterialsByLevel(RarityType rarity);

  private:
    const UnitCardSystem& _unitCardSystem;
    const UnitCardCohortConfig& _unitCardCohortConfig;
    OrderedMap<RarityType, std::vector<int>> _spentMaterialsByLevelByRarity;
};

}  // namespace quorvane
