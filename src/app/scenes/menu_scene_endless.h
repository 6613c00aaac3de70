#pragma once
// The menu's endless event: the floating button on the home page, the endless popup, the leaderboard, the
// placement reward of a finished cycle and the tickets for sale, each registered with the navigation, and
// the presenter that the menu's start-up runs.

#include "ui/rewards/ui_purchase_button.h"

namespace quorvane {

class MenuEndlessPresenter;
class Node;
class UIMenuSceneNavigation;
namespace di {
class Container;
}

// Returns the presenter, which the menu's start-up initialises in its place.
MenuEndlessPresenter& BuildMenuEndless(Node& home, Node& safe, di::Container& container,
                                       UIMenuSceneNavigation& navigation,
                                       const UIPurchaseButton::Systems& purchases);

}  // namespace quorvane
