/*
 * Leads to the first worn item that can be levelled, to its upgrade button and then to the close
 * button. Navigation goes by what is on screen, and _isUpgradePressed decides what closing the
 * item's screen means: the end of the tutorial after an upgrade press, a return to the slot before
 * one. The slot is picked anew whenever EquipmentSlotStep runs, so its click is held apart from
 * the other connections.
 */
#include "ui/tutorials/ui_equipment_upgrade_menu_tutorial.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/equipment/ui_equipment_slot.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIEquipmentUpgradeMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    // Cleared before the first step: a value left from an earlier run would let closing the screen
    // without an upgrade press end the tutorial.
    _isUpgradePressed = false;
    GetNode().SetActive(true);
    NavigationStep();
}

void UIEquipmentUpgradeMenuTutorial::OnEnabled() {
    _connections += _parts.gearNavigationButtonClick.OnClick().Connect([this] { NavigationStep(); });
    _connections += _parts.equipmentTabClick.OnClick().Connect([this] { NavigationStep(); });
    _connections +=
        _parts.uiEquipmentSlotView.OnEquipmentSlotInitialized.Connect([this] { EquipmentSlotStep(); });
    _connections += _parts.upgradeButtonClick.OnClick().Connect([this] { CloseButtonStep(); });
    // Closed before the level-up, the screen is opened again from the slot.
    _connections += _parts.closeButtonClick.OnClick().Connect([this] {
        if (_isUpgradePressed)
            ClearAndCompleteStep();
        else
            EquipmentSlotStep();
    });
}

void UIEquipmentUpgradeMenuTutorial::OnDisabled() {
    _connections.Clear();
    _slotClicked.Disconnect();
}

void UIEquipmentUpgradeMenuTutorial::NavigationStep() {
    if (_parts.uiEquipmentSlotView.GetNode().IsActiveInHierarchy()) {
        EquipmentSlotStep();
        return;
    }
    ResetSkipButton();
    ShowGearTab(_parts.gearPage, _parts.equipmentTabContainer, _parts.gearNavigationButtonContainer);
}

void UIEquipmentUpgradeMenuTutorial::EquipmentSlotStep() {
    UIEquipmentSlot* slot = nullptr;
    // The first match in list order wins: with slot 0 empty, slot 1 not upgradable and slots 2 and
    // 3 upgradable, slot 2 is marked. The item is tested before it is asked, so empty slots are
    // passed over.
    for (UIEquipmentSlot* candidate : _parts.uiEquipmentSlots)
        if (candidate != nullptr && candidate->EquipmentItem() &&
            candidate->EquipmentItem()->IsUpgradeAvailable()) {
            slot = candidate;
            break;
        }
    UIButtonClick* button =
        slot != nullptr ? slot->GetNode().GetComponentInChildren<UIButtonClick>() : nullptr;
    RectTransform* rect = slot != nullptr ? slot->GetNode().GetComponent<RectTransform>() : nullptr;
    if (button == nullptr || rect == nullptr) {
        // No worn item can be levelled now: nothing to point at, and the queue must not wait.
        AbortTutorial();
        return;
    }
    // The step can run again while an earlier slot is still connected, for instance after another
    // tab press, so the old click is let go first.
    _slotClicked.Disconnect();
    _slotClicked = button->OnClick().Connect([this] { EquipmentInfoControlsStep(); });
    ResetSkipButton();
    ShowElement(*rect, 0);
}

void UIEquipmentUpgradeMenuTutorial::EquipmentInfoControlsStep() {
    // If the screen is closed before an upgrade press, EquipmentSlotStep connects the slot again.
    _slotClicked.Disconnect();
    ResetSkipButton();
    ShowElement(_parts.upgradeButtonContainer, 0);
}

void UIEquipmentUpgradeMenuTutorial::CloseButtonStep() {
    // Stays set until the next start, so the next close ends the tutorial.
    _isUpgradePressed = true;
    ResetSkipButton();
    ShowElement(_parts.closeButtonContainer, 0);
}

void UIEquipmentUpgradeMenuTutorial::ClearAndCompleteStep() {
    // CompleteTutorial does not switch the node off, so it is done here.
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

}  // namespace quorvane
