#pragma once
// The placement phase's interface over the battle screen, built from the theme: the fanned card hand at
// the bottom, the Fight button beside it, the cards counter and the building info above it, the expand
// button and the expand banner, and the sell button. The battle scene composes it once per board it
// shows; every piece listens to the board's rules it is handed.

#include "engine/physics/layers.h"
#include "ui/board/ui_building_placement_panel.h"

#include <functional>

namespace quorvane {

class BuildingInfoProvider;
class BuildingPlacementHand;
class Camera;
class CardSellSystem;
class GridExpandSystem;
class Node;
class Text;
class Theme;
class UICardHandHolder;
class UICardSellButton;
class UIMysteryCardShopButton;
class UnitCardSystem;

// The canvas size of a hand card, by its frame's proportions.
inline constexpr float kHandCardWidth = 250;
inline constexpr float kHandCardHeight = 333;

// A screen aspect of 0 is read from the window on the hand's first frame.
UICardHandHolder& BuildCardHand(Node& safe, const Theme& theme, BuildingPlacementHand& hand,
                                const UnitCardSystem* unitCardSystem, const Camera& camera,
                                LayerMask slotLayerMask, float screenAspect);

struct BuildingInfoParts {
    Node& root;
    Text& actionText;
    Text& statsText;
    Text& alertText;
};

struct PlacementInterface {
    UIBuildingPlacementPanel& panel;
    BuildingInfoParts info;
    UICardSellButton* sellButton;
    UIMysteryCardShopButton* shopButton = nullptr;
};

// Without a sell system the panel has no sell button; without an info provider the info panel stays empty.
PlacementInterface BuildPlacementInterface(Node& safe, const Theme& theme,
                                           UIBuildingPlacementPanel::Board board, BuildingPlacementHand& hand,
                                           CardSellSystem* cardSellSystem,
                                           BuildingInfoProvider* infoProvider);

}  // namespace quorvane
