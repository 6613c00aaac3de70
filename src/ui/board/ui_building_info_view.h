#pragma once
// The panel that shows the board's short texts: while a building is pressed, its name, level and stats;
// while a card is picked up, what it would do (over a building it acts on, "Apply" or "Upgrade" and the
// effect), with the tip when a resource-buff card cannot be paid for. It follows the events only while
// shown, recomputes at once when shown again, and hides itself when there is nothing to show.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class BuildingHoverController;
class BuildingInfoProvider;
class BuildingPlacementHand;
class BuildingPlacementStateTracker;
class Node;
class Text;

class UIBuildingInfoView : public Component {
  public:
    struct Parts {
        Node& root;
        Text& actionText;
        Text& statsText;
        Text& alertText;
    };

    UIBuildingInfoView(Parts parts, BuildingPlacementStateTracker& stateTracker,
                       BuildingInfoProvider& infoProvider, BuildingPlacementHand& placementHand,
                       BuildingHoverController* hoverController)
        : _parts(parts),
          _stateTracker(stateTracker),
          _infoProvider(infoProvider),
          _placementHand(placementHand),
          _hoverController(hoverController) {}

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

    void UpdateDisplay();

  private:
    Parts _parts;
    BuildingPlacementStateTracker& _stateTracker;
    BuildingInfoProvider& _infoProvider;
    BuildingPlacementHand& _placementHand;
    BuildingHoverController* _hoverController;
    Connections _connections;
};

}  // namespace quorvane
