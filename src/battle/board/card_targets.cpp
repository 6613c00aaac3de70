/*
 * Matches the card's data class against the targeted action cards in turn and hands the question
 * to the matching test. A card of none of these classes falls through to the merge test, which can
 * also be asked on its own.
 */
#include "battle/board/card_targets.h"

#include "battle/buildings/base_building.h"
#include "battle/buildings/cards/buff_card_effects.h"
#include "defs/buildings/action_card_data.h"

namespace quorvane {

bool CanCardActOnBuilding(const BaseBuildingData& card, BaseBuilding& building,
                          const GameplayInventorySystem* inventory) {
    const BaseBuildingData* data = &building.BuildingData();
    if (const auto* buff = dynamic_cast<const BuffBuildingData*>(&card))
        return CanTargetBuilding(*buff, building);
    if (const auto* resourceBuff = dynamic_cast<const ResourceBuffBuildingData*>(&card))
        return CanTargetBuilding(*resourceBuff, building, inventory);
    if (const auto* levelUp = dynamic_cast<const LevelUpBuildingData*>(&card))
        return levelUp->CanTargetBuilding(building.Runtime());
    if (const auto* reforge = dynamic_cast<const ReforgeBuildingData*>(&card))
        return reforge->CanTargetBuilding(data);
    if (const auto* deconstruct = dynamic_cast<const DeconstructBuildingData*>(&card))
        return deconstruct->CanTargetBuilding(data);
    // Accepts the building whatever its data or level.
    if (dynamic_cast<const DestroyExpandBuildingData*>(&card) != nullptr)
        return true;
    return IsMergeableInto(card, building);
}

bool IsMergeableInto(const BaseBuildingData& card, const BaseBuilding& building) {
    // Compares addresses, so two data objects with equal contents do not merge. With a
    // MaxLevelIndex of 2, a building at index 1 still takes the card and one at index 2 refuses
    // it.
    return &building.BuildingData() == &card &&
           building.Runtime().LevelIndex() < building.Runtime().MaxLevelIndex();
}

}  // namespace quorvane
