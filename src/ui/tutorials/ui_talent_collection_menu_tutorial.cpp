/*
 * Guides the player to a talent draw by working out the next target afresh at each event.
 * Navigation clicks and the panel's element creation all call NextStep, which keeps no step
 * counter, so they may come in any order or repeat. The draw starting is the one event that
 * completes.
 */
#include "ui/tutorials/ui_talent_collection_menu_tutorial.h"

#include "defs/items/price_data.h"
#include "engine/scene/node.h"
#include "meta/talents/talent_collection_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/talents/ui_talent_collection_panel.h"
#include "ui/tutorials/menu_tutorial_top_up.h"

namespace quorvane {

void UITalentCollectionMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    // Paid for before anything is shown, so the draw button is never marked ahead of its top-up.
    ValidateRequiredResources();
    GetNode().SetActive(true);
    NextStep();
}

void UITalentCollectionMenuTutorial::OnEnabled() {
    _connections += _parts.gearNavigationButtonClick.OnClick().Connect([this] { NextStep(); });
    _connections += _parts.talentsTabClick.OnClick().Connect([this] { NextStep(); });
    _connections += _parts.uiTalentCollectionPanel.OnTalentElementsCreated.Connect([this] { NextStep(); });
    _connections +=
        _parts.uiTalentCollectionPanel.OnTalentDrawStarted.Connect([this] { CompleteTutorialStep(); });
}

void UITalentCollectionMenuTutorial::OnDisabled() {
    _connections.Clear();
}

void UITalentCollectionMenuTutorial::ValidateRequiredResources() {
    // Each price on its own: the draw may be paid with either.
    TopUpPrice(_systems.inventorySystem, _systems.talentCollectionSystem.GetCurrentPrice());
    TopUpPrice(_systems.inventorySystem, _systems.talentCollectionSystem.GetCurrentSecondaryPrice());
}

// An active talent panel means the draw button can be marked; otherwise ShowGearTab receives the
// page and both tab containers to lead there. Going back to another page and returning therefore
// needs no special handling.
void UITalentCollectionMenuTutorial::NextStep() {
    ResetSkipButton();
    if (_parts.uiTalentCollectionPanel.GetNode().IsActiveInHierarchy())
        ShowElement(_parts.drawButtonContainer, 0);
    else
        ShowGearTab(_parts.gearPage, _parts.talentsTabContainer, _parts.gearNavigationButtonContainer);
}

void UITalentCollectionMenuTutorial::CompleteTutorialStep() {
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

}  // namespace quorvane
