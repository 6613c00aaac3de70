#pragma once
// The hint under the board during placement: how many cards are still to place, or, with none left, that
// the Fight button starts the wave.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class BuildingPlacementHand;
class Text;

class UIBuildingPlacementCardsCounter : public Component {
  public:
    UIBuildingPlacementCardsCounter(Text& cardsCountText, BuildingPlacementHand& buildingPlacementHand)
        : _cardsCountText(cardsCountText), _buildingPlacementHand(buildingPlacementHand) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

    static std::string CountText(int pendingCards);

  private:
    void Refresh();

    Text& _cardsCountText;
    BuildingPlacementHand& _buildingPlacementHand;
    Connections _connections;
};

}  // namespace quorvane
