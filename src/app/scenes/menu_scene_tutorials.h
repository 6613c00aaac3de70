#pragma once
// The menu's guided tutorials, one view each over the menu with its own dimmer and skip button, and the
// controller that hands the waiting ones to the menu's event queue. The builder takes the elements the
// tutorials point at from the menu's views, and the feature that keys each from content/menu_tutorials/;
// a tutorial whose elements the menu lacks is left out.

namespace quorvane {

class MenuTutorialController;
class Node;
class RectTransform;
class UIEquipmentInfoPopup;
class UIEquipmentInventoryView;
class UIEquipmentSlotView;
class UIMenuSceneNavigation;
class UIPlayerUpgradesPanel;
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
    Node* gearPage = nullptr;                     // its sections' tabs, "EquipmentTab" and "TalentsTab"
    UIEquipmentSlotView* equipmentSlots = nullptr;
    UIEquipmentInventoryView* equipmentInventory = nullptr;
    UIEquipmentInfoPopup* equipmentInfo = nullptr;
    RectTransform* upgradesButton = nullptr;  // the home page's button to the upgrade track
    UIPlayerUpgradesPanel* upgradesPanel = nullptr;
    Node* shopPage = nullptr;
    Node* cardsPage = nullptr;  // its halves' tabs, "Tabs/Heroes" and "Tabs/Cards"
};

MenuTutorialController& BuildMenuTutorials(Node& root, Node& safe, const MenuTutorialTargets& targets,
                                           di::Container& container);

}  // namespace quorvane
