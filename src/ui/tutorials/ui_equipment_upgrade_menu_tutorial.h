#pragma once
// The equipment upgrade tutorial: the mark leads to the gear tab and its equipment section, to the first
// slot whose item can be levelled now, to the level-up of the item's screen and to its close button, whose
// press ends the tutorial; closed before the level-up, the mark goes back to the slot. With no slot to level,
// it ends and lets the queue go on.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include <vector>

namespace quorvane {

class Node;
class UIEquipmentSlot;
class UIEquipmentSlotView;

class UIEquipmentUpgradeMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& gearPage;
        RectTransform& gearNavigationButtonContainer;
        UIButtonClick& gearNavigationButtonClick;
        RectTransform& equipmentTabContainer;
        UIButtonClick& equipmentTabClick;
        UIEquipmentSlotView& uiEquipmentSlotView;
        std::vector<UIEquipmentSlot*> uiEquipmentSlots;
        RectTransform& upgradeButtonContainer;
        UIButtonClick& upgradeButtonClick;
        RectTransform& closeButtonContainer;
        UIButtonClick& closeButtonClick;
    };

    UIEquipmentUpgradeMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(std::move(parts)) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void NavigationStep();
    void EquipmentSlotStep();
    void EquipmentInfoControlsStep();
    void CloseButtonStep();
    void ClearAndCompleteStep();

    Parts _parts;
    Connections _connections;
    Connection _slotClicked;
    bool _isUpgradePressed = false;
};

}  // namespace quorvane
