#pragma once
// The menu's guided tutorials, one view each over the menu with its own dimmer and skip button, and the
// controller that hands the waiting ones to the menu's event queue. The builder takes the elements the
// tutorials point at from the menu's views.

namespace quorvane {

class MenuTutorialController;
class Node;
class RectTransform;
class UIMenuSceneNavigation;
class UIStageInfoPanel;
namespace di {
class Container;
}

struct MenuTutorialTargets {
    RectTransform* stageChestRewardButton = nullptr;
    UIStageInfoPanel* stageInfoPanel = nullptr;
    Node* tabBar = nullptr;  // its tabs by page name ("Arena"), each with its "Button"
    Node* arenaPage = nullptr;
    Node* homePage = nullptr;
    Node* dailyRewardsSlot = nullptr;  // the home page's daily rewards button goes here
    Node* patrolSlot = nullptr;
    UIMenuSceneNavigation* navigation = nullptr;  // whose popups some tutorials lead into
};

MenuTutorialController& BuildMenuTutorials(Node& root, Node& safe, const MenuTutorialTargets& targets,
                                           di::Container& container);

}  // namespace quorvane
