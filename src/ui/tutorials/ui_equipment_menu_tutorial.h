#pragma once
// The equipment tutorial: the mark leads to the gear tab and its equipment section, to the first item of
// the owned list and, in the item's screen, to its equip button, whose press ends the tutorial. An owned
// list with nothing to equip ends it and lets the queue go on.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class Node;
class UIEquipmentInventoryView;

class UIEquipmentMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& gearPage;
        RectTransform& gearNavigationButtonContainer;
        UIButtonClick& gearNavigationButtonClick;
        RectTransform& equipmentTabContainer;
        UIButtonClick& equipmentTabClick;
        UIEquipmentInventoryView& uiEquipmentInventoryView;
        RectTransform& equipButtonContainer;
        UIButtonClick& equipButtonClick;
    };

    UIEquipmentMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    // Points at what leads on from where the player is.
    void NavigationStep();
    void EquipmentElementStep();
    void EquipButtonStep();
    void ClearAndCompleteStep();

    Parts _parts;
    Connections _connections;
    Connection _elementClicked;
};

}  // namespace quorvane
