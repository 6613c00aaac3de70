#pragma once
// The battle's tutorials in the player's scene: the views on the battle interface with the drag pointer
// they share, their presenters in the order they are offered, and the tutorial system the scene's
// container makes and starts with the scene. The first placement, the merging lesson, the hand game's
// lesson and the first offer's lesson come from content/gameplay_tutorials/; the tap mark is the
// application's.
//
// In a scene without these views (auto-play) the system starts nothing.

#include <functional>
#include <vector>

namespace quorvane {

class BuildingSlotView;
class Camera;
class Node;
class UICardHandHolder;
class UIGameplayInventoryAmountElement;
class UIRockPaperScissorsButton;
class UIUpgradesPanel;
struct Theme;

namespace di {
class Container;
}

// Binds the tutorial system; the container makes it at the scene's start and initialises it then.
void BindTutorials(di::Container& container);

struct GameplayTutorialViewsSetup {
    // The interface's safe area, over the board's views.
    Node& safe;
    const Theme& theme;
    Camera& camera;
    UICardHandHolder& cardHandHolder;
    const std::vector<BuildingSlotView*>& slotViews;
    UIUpgradesPanel& upgradesPanel;
    // The hand game's button, asked for when its lesson shows: the button is built after the tutorials.
    std::function<UIRockPaperScissorsButton*()> rpsButton;
    // The run's currency counter, which the hand game's lesson points out; none: no hint.
    UIGameplayInventoryAmountElement* currency = nullptr;
};

// Builds the views once the board's views exist, and binds their navigation into the container.
void BuildGameplayTutorials(di::Container& container, const GameplayTutorialViewsSetup& setup);

}  // namespace quorvane
