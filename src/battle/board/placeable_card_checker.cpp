/*
 * Goes through the pending cards and asks for each whether the grid or a standing building could
 * take it, stopping at the first that fits. The answer is worked out afresh on each call and an
 * empty hand gives false.
 */
#include "battle/board/placeable_card_checker.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot_grid.h"
#include "battle/board/card_targets.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "defs/buildings/action_card_data.h"
#include "defs/upgrades/building_upgrades.h"

#include <algorithm>

namespace quorvane {

PlaceableCardChecker::PlaceableCardChecker(const BuildingPlacementHand& placementHand,
                                           const BuildingSlotGrid& slotGrid,
                                           const BuildingRepository& buildingRepository)
    : _placementHand(placementHand), _slotGrid(slotGrid), _buildingRepository(buildingRepository) {}

bool PlaceableCardChecker::HasAnyPlaceableCard() const {
    const auto cards = _placementHand.GetPendingBuildings();
    return std::any_of(cards.begin(), cards.end(),
                       [this](const BuildingCard& card) { return CanPlaceCard(*card); });
}

bool PlaceableCardChecker::CanPlaceCard(const BuildingUpgradeRuntime& card) const {
    const BaseBuildingData* data = card.UpgradeData().BaseBuildingData();
    // A card without building data counts as unplaceable.
    if (data == nullptr)
        return false;
    const auto& buildings = _buildingRepository.Buildings();
    // Must stay ahead of the ActionCardData test, which would turn down a level-up card that is
    // also an action card.
    if (const auto* levelUp = dynamic_cast<const LevelUpBuildingData*>(data))
        return std::any_of(buildings.begin(), buildings.end(), [&](const BaseBuilding* building) {
            return levelUp->CanTargetBuilding(building->Runtime());
        });
    if (dynamic_cast<const ActionCardData*>(data) != nullptr)
        return false;
    // On a full board a building card counts only while a building with the very same data stands
    // below its top level.
    return _slotGrid.HasEmptySlots() ||
           std::any_of(buildings.begin(), buildings.end(),
                       [&](const BaseBuilding* building) { return IsMergeableInto(*data, *building); });
}

}  // namespace quorvane
