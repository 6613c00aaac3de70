#pragma once
// What a picked-up card can do to a building that stands on the board, by the class of the card's data
// (a subclass counts as its base: a random buff card is a buff card). The grid's placement mode and the
// playable-card check ask here, so one table decides for every board. Whether placing a card next to a
// building would change it is the building's own question (CanAffectBuilding).

namespace quorvane {

class BaseBuilding;
class BaseBuildingData;
class GameplayInventorySystem;

// Whether the card is played on the building itself: a targeted action card that accepts it, or the
// building's own card merged into it below its top level. Without an inventory a resource-buff card
// is asked only about its target filter and the modules.
bool CanCardActOnBuilding(const BaseBuildingData& card, BaseBuilding& building,
                          const GameplayInventorySystem* inventory);
// The building is the card's very building and can still level up.
bool IsMergeableInto(const BaseBuildingData& card, const BaseBuilding& building);

}  // namespace quorvane
