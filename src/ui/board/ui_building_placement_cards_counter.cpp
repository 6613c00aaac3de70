/*
 * Keeps a hint text in step with the number of cards still to be placed. Both hand events lead to
 * Refresh, which asks the hand for its count instead of tallying additions and removals, so the
 * text can't drift from the hand.
 */
#include "ui/board/ui_building_placement_cards_counter.h"

#include "battle/board/building_placement_hand.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>

namespace quorvane {

std::string UIBuildingPlacementCardsCounter::CountText(int pendingCards) {
    // Zero or less gives the Fight hint; 1 gives "Place 1 card to continue" and 3 gives "Place 3
    // cards to continue".
    if (pendingCards <= 0)
        return "Press \"Fight\" button";
    return fmt::format("Place {0} {1} to continue", pendingCards, pendingCards == 1 ? "card" : "cards");
}

void UIBuildingPlacementCardsCounter::OnEnabled() {
    _connections.Add(
        _buildingPlacementHand.OnBuildingAdded.Connect([this](const BuildingCard&) { Refresh(); }));
    _connections.Add(
        _buildingPlacementHand.OnBuildingRemoved.Connect([this](const BuildingCard&) { Refresh(); }));
    Refresh();
}

void UIBuildingPlacementCardsCounter::Refresh() {
    _cardsCountText.SetText(CountText(_buildingPlacementHand.PendingBuildingsCount()));
}

}  // namespace quorvane
