#pragma once
// The battle scene's hand game and card purchase: their rules and tables in the scene's container (with
// the watch for the player's first run coin, which makes the hand game's button appear), and, for the
// player's screen, the hand game's panel, its button on the placement panel and the card purchase button.

namespace quorvane {

class GameplaySceneWorld;
class Node;
class Theme;
class UIBuildingPlacementPanel;
class UIGameplaySceneNavigation;

namespace di {
class Container;
}

void BindRockPaperScissors(di::Container& container);

// `safe` is the interface's safe area; the button goes on the placement panel's own node.
void BuildRockPaperScissorsViews(di::Container& container, Node& safe, const Theme& theme,
                                 UIGameplaySceneNavigation& navigation,
                                 UIBuildingPlacementPanel& placementPanel);

}  // namespace quorvane
