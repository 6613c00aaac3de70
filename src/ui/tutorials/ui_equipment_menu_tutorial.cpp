/*
 * Leads to the first item shown in the owned equipment list and on to the equip button.
 * NavigationStep picks the mark from what is on screen and runs again at each tab press, while the
 * list view's signal starts the element step once its elements are created. The chosen element is
 * known only then, so its click has a connection of its own.
 */
#include "ui/tutorials/ui_equipment_menu_tutorial.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/equipment/ui_equipment_inventory_view.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIEquipmentMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    NavigationStep();
}

void UIEquipmentMenuTutorial::OnEnabled() {
    _connections += _parts.gearNavigationButtonClick.OnClick().Connect([this] { NavigationStep(); });
    _connections += _parts.equipmentTabClick.OnClick().Connect([this] { NavigationStep(); });
    _connections += _parts.uiEquipmentInventoryView.OnEquipmentElementsCreated.Connect(
        [this] { EquipmentElementStep(); });
    _connections += _parts.equipButtonClick.OnClick().Connect([this] { ClearAndCompleteStep(); });
}

void UIEquipmentMenuTutorial::OnDisabled() {
    _connections.Clear();
    // Not part of _connections, so it has to be dropped separately.
    _elementClicked.Disconnect();
}

void UIEquipmentMenuTutorial::NavigationStep() {
    if (_parts.uiEquipmentInventoryView.GetNode().IsActiveInHierarchy()) {
        EquipmentElementStep();
        return;
    }
    ResetSkipButton();
    ShowGearTab(_parts.gearPage, _parts.equipmentTabContainer, _parts.gearNavigationButtonContainer);
}

void UIEquipmentMenuTutorial::EquipmentElementStep() {
    // The first of the list in the order shown: an equipped item's element is hidden.
    const auto& elements = _parts.uiEquipmentInventoryView.Elements();
    // Any element serves to find the parent they are expected to share. The container's first
    // entry need not be the first on screen, so the choice is made among the parent's children.
    Node* layout = elements.empty() ? nullptr : elements.begin()->second->GetNode().Parent();
    UIEquipmentElement* element = nullptr;
    if (layout != nullptr)
        layout->ForEachChild([&element](Node& child) {
            // The walk visits the remaining children too; the null test keeps the first match.
            // With the children hidden, shown, shown, the second is taken. An active child without
            // the component leaves the search open.
            if (element == nullptr && child.IsActiveSelf())
                element = child.GetComponent<UIEquipmentElement>();
        });
    RectTransform* rect = element != nullptr ? element->GetNode().GetComponent<RectTransform>() : nullptr;
    // An empty list ends up here too, as does one whose elements are all hidden.
    if (rect == nullptr) {
        // Everything owned is worn: nothing to equip, and the queue must not wait.
        AbortTutorial();
        return;
    }
    _elementClicked = element->GetParts().button.OnClick().Connect([this] { EquipButtonStep(); });
    ResetSkipButton();
    ShowElement(*rect, 0);
}

void UIEquipmentMenuTutorial::EquipButtonStep() {
    // Further clicks on the element no longer run this step.
    _elementClicked.Disconnect();
    ResetSkipButton();
    ShowElement(_parts.equipButtonContainer, 0);
}

void UIEquipmentMenuTutorial::ClearAndCompleteStep() {
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

}  // namespace quorvane
