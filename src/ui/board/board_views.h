#pragma once
// Everything the player's board shows during a stage, made in one call for a battle scene: the slot views
// on the ground, the pressed-building tracker and the expand taps, the random-target preview, the layer
// the buildings' own views draw on (and the factory that gives them to every building template), the
// fanned card hand and the placement panel. The scene's physics must hold the slot layer, as the battle's
// layers do; the camera's two views are the scene's own (CameraStateController).

#include "ui/board/board_interface.h"
#include "ui/board/board_slot_views.h"

#include <vector>

namespace quorvane {

class BuildingHoverController;
class BuildingPlacementStateTracker;
class BuildingPlacementSystem;
class BuildingRepository;
class Camera;
class Node;
class RandomTargetHighlightSystem;
class Theme;

struct BoardViewsSetup {
    BuildingPlacementSystem& placement;
    BuildingPlacementStateTracker& stateTracker;
    BuildingRepository& repository;
    UIBuildingPlacementPanel::Board panel;
    CardSellSystem* cardSellSystem = nullptr;
    BuildingInfoProvider* infoProvider = nullptr;
    const UnitCardSystem* unitCardSystem = nullptr;
    BoardViewLayout layout;
};

struct BoardViews {
    std::vector<BuildingSlotView*> slotViews;
    BuildingHoverController& hover;
    RandomTargetHighlightSystem& highlights;
    UICardHandHolder& hand;
    PlacementInterface placement;
};

// The world views go under `world`, the building views' layer under `overlays` (a full-screen node of the
// canvas, below the interface), the hand and panel under `safe`. The panel's hover controller and hand
// switch are filled in when left empty.
BoardViews BuildBoardViews(Node& world, Node& overlays, Node& safe, const Theme& theme, const Camera& camera,
                           BoardViewsSetup setup);

}  // namespace quorvane
