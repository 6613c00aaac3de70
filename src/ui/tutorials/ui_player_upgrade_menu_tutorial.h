#pragma once
// The player upgrades tutorial: the next upgrade's price is topped up so it can be bought once, then the
// mark leads to the home page's upgrades button and, in the upgrade track, to the next step, which stays
// in place while the mark is on it; its message then stays open until the player buys, and the purchase
// ends the tutorial. A track with no step to point at ends it and lets the queue go on.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class InventorySystem;
class Node;
class PlayerUpgradesSystem;
class ScrollView;
class UICloseOnOutsideClick;
class UIPlayerUpgradeMessage;
class UIPlayerUpgradesPanel;

class UIPlayerUpgradeMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& homePage;
        RectTransform& homeNavigationButtonContainer;
        UIButtonClick& homeNavigationButtonClick;
        RectTransform& upgradesButtonContainer;
        UIPlayerUpgradesPanel& uiPlayerUpgradesPanel;
        ScrollView& scrollRect;
        UIPlayerUpgradeMessage& upgradeMessage;
        UICloseOnOutsideClick& closeOnOutsideClick;
        UIButtonClick& purchaseButtonClick;
    };
    struct Systems {
        PlayerUpgradesSystem& playerUpgradesSystem;
        InventorySystem& inventorySystem;
    };

    UIPlayerUpgradeMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts,
                                Systems systems)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts), _systems(systems) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void ValidateRequiredResources();
    void NavigationStep();
    void UpgradeElementStep();
    void PurchaseUpgradeStep();
    void ClearAndCompleteStep();
    void SetScrollEnabled(bool enabled);

    Parts _parts;
    Systems _systems;
    Connections _connections;
    Connection _elementClicked;
    bool _isScrollDisabled = false;
    bool _isPurchasePressed = false;
};

}  // namespace quorvane
