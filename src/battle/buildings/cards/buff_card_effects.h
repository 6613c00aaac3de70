#pragma once
// What the cards that strengthen a standing building do when played on it, and which buildings they
// accept. A buff card applies all its modules once, each grown by the unit card's level; a random buff card
// applies one of the modules that would change the building, drawn on the board's random channel; a
// resource-buff card spends the whole stock of its in-run item and applies its modules once per item. A
// card is refused on a building that none of its modules would change.

#include "defs/buildings/building_upgrade_module.h"

namespace quorvane {

class BaseBuilding;
class BuffBuildingData;
class BuildingRuntime;
class GameplayInventorySystem;
class ResourceBuffBuildingData;

bool WouldHaveEffect(const BuffBuildingData& card, BuildingRuntime& runtime);
// The card's target filter accepts the building's kind and some module would change it.
bool CanTargetBuilding(const BuffBuildingData& card, BaseBuilding& building);
// Level multipliers are none without a unit card behind the building card.
void ApplyToBuilding(const BuffBuildingData& card, BuildingRuntime& runtime,
                     const UnitStatMultipliers* levelMultipliers);

// True without an inventory to ask; otherwise whether it holds some of the card's item.
bool HasRequiredResource(const ResourceBuffBuildingData& card, const GameplayInventorySystem* inventory);
bool WouldHaveEffect(const ResourceBuffBuildingData& card, BuildingRuntime& runtime);
bool CanTargetBuilding(const ResourceBuffBuildingData& card, BaseBuilding& building,
                       const GameplayInventorySystem* inventory);
void ApplyToBuilding(const ResourceBuffBuildingData& card, BuildingRuntime& runtime,
                     GameplayInventorySystem& inventory);

}  // namespace quorvane
