#pragma once
// What a picked-up card can do to a building that stands on the board, by the class of the card's data
// (a subclass counts as its base: a random buff card is a buff card). The grid's placement mode, its
// neighbour preview and the playable-card check all ask here, so one table decides for every board.

namespace quorvane {

class BaseBuilding;
class BaseBuildingData;
class GameplayInventorySystem;

// Whether the card is played on the building itself: a targeted action card that accepts it, or the
// building's own card merged into it below its top level. Without an inventory a resource-buff card
// accepts nothing.
bool CanCardActOnBuilding(const BaseBuildingData& card, BaseBuilding& building,
                          const GameplayInventorySystem* inventory);
// Whether placing the card next to the building would change the building.
bool CanCardAffectBuilding(const BaseBuildingData& card, BaseBuilding& building);
// The building is the card's very building and can still level up.
bool IsMergeableInto(const BaseBuildingData& card, BaseBuilding& building);

}  // namespace quorvane
