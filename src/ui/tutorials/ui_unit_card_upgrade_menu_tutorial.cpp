/*
 * Leads the player to a card that can be levelled, then to its upgrade button, reacting to tab,
 * inventory and popup events. CardsTabStep and SelectUnitCardStep hand over to each other by the
 * tab's state, and the latter starts a frame countdown that Update ends with the search. The
 * card's popup cancels that search and moves the mark to the upgrade button. After the upgrade
 * press, completion is held back until the popup closes.
 */
#include "ui/tutorials/ui_unit_card_upgrade_menu_tutorial.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_system.h"
#include "ui/cards/ui_unit_card_inventory_element.h"
#include "ui/cards/ui_unit_card_inventory_views.h"
#include "ui/heroes/ui_hero_slot.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/tutorials/menu_tutorial_top_up.h"

#include <algorithm>

namespace quorvane {
namespace {

// The card of a tile that can be levelled now, as its alert says.
RectTransform* UpgradeableTile(UIUnitCardInventoryElement* element) {
    // Tiles switched off are passed over, so the mark does not land on a hidden one.
    if (element == nullptr || !element->GetNode().IsActiveSelf())
        return nullptr;
    const UnitCardItem* item = element->Item();
    if (item == nullptr || !item->AlertUpgrade())
        return nullptr;
    return element->GetNode().GetComponent<RectTransform>();
}

}  // namespace

void UIUnitCardUpgradeMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    const CohortTargets& targets = Targets();
    StepOnPage(targets.targetPage, targets.targetNavigationButtonContainer, [this] { CardsTabStep(); });
}

void UIUnitCardUpgradeMenuTutorial::OnEnabled() {
    // Subscribes on each target set handed over, while the steps ask Targets() again when they
    // run, so the mark follows the set current at that moment.
    _targets.ForEachAssigned([this](const CohortTargets& targets) {
        if (targets.heroSlotView != nullptr)
            _connections += targets.heroSlotView->OnInitialized.Connect([this] { CardsTabStep(); });
        if (targets.cardsTab != nullptr)
            _connections += targets.cardsTab->onValueChanged.Connect([this](bool isOn) {
                // The toggle also reports being switched off, which must not start a search.
                if (isOn)
                    SelectUnitCardStep();
            });
        if (targets.unitCardInventoryView != nullptr)
            _connections +=
                targets.unitCardInventoryView->OnInitialized.Connect([this] { SelectUnitCardStep(); });
        if (targets.popup != nullptr)
            _connections += targets.popup->OnPopupEnabled.Connect([this] { CollectiblePopupStep(); });
        if (targets.upgradeButtonClick != nullptr)
            _connections += targets.upgradeButtonClick->OnClick().Connect([this] { ClearAndCompleteStep(); });
    });
}

void UIUnitCardUpgradeMenuTutorial::OnDisabled() {
    _connections.Clear();
    // Drops a pending search too, so enabling the tutorial again does not resume an old countdown.
    _searchFrames = 0;
}

void UIUnitCardUpgradeMenuTutorial::Update(float deltaTime) {
    UIBaseMenuTutorial::Update(deltaTime);
    if (_searchFrames <= 0)
        return;
    --_searchFrames;
    const CohortTargets& targets = Targets();
    // Starting from 2, the first Update reaches 1 and rebuilds the list's layout, and the second
    // reaches 0 and searches, so tiles get a frame to settle between the two.
    if (_searchFrames == 1) {
        if (targets.scrollRect != nullptr && targets.scrollRect->Content() != nullptr)
            RebuildLayout(targets.scrollRect->Content()->GetNode());
    } else if (_searchFrames == 0) {
        FindAndPointAtCard();
    }
}

void UIUnitCardUpgradeMenuTutorial::CardsTabStep() {
    ResetSkipButton();
    const CohortTargets& targets = Targets();
    // The tab may be on already, in which case no value change would come to move the tutorial
    // forward.
    if (targets.cardsTab != nullptr && targets.cardsTab->IsOn()) {
        SelectUnitCardStep();
        return;
    }
    if (targets.cardsTabContainer != nullptr)
        ShowElement(*targets.cardsTabContainer, 180);
}

void UIUnitCardUpgradeMenuTutorial::SelectUnitCardStep() {
    const CohortTargets& targets = Targets();
    // Sends the player back while the tab is off. The two steps cannot bounce endlessly, since one
    // hands over only when the tab is on and the other only when it is off. A missing tab lets the
    // search go ahead.
    if (targets.cardsTab != nullptr && !targets.cardsTab->IsOn()) {
        CardsTabStep();
        return;
    }
    ResetSkipButton();
    // Must come before the search, which accepts only cards whose upgrade alert is raised.
    ValidateRequiredResources();
    // A new search replaces a running one.
    _searchFrames = 2;
}

void UIUnitCardUpgradeMenuTutorial::FindAndPointAtCard() {
    RectTransform* element = FindUpgradeableCard();
    if (element == nullptr) {
        // Nothing to level even after the top-up: the tutorial cannot go on, and the queue must not wait.
        AbortTutorial();
        return;
    }
    ScrollToElement(*element);
    ShowElement(*element, 45);
}

RectTransform* UIUnitCardUpgradeMenuTutorial::FindUpgradeableCard() const {
    const CohortTargets& targets = Targets();
    if (targets.deployedCardsContainer != nullptr) {
        RectTransform* found = nullptr;
        targets.deployedCardsContainer->ForEachChild([&found](Node& child) {
            // The visit cannot be stopped early, so this check keeps the first match from being
            // replaced by a later child.
            if (found == nullptr)
                found = UpgradeableTile(child.GetComponent<UIUnitCardInventoryElement>());
        });
        if (found != nullptr)
            return found;
    }
    if (targets.unitCardInventoryView == nullptr)
        return nullptr;
    for (const UIUnitCardSection* section : targets.unitCardInventoryView->HeroSections())
        for (UIUnitCardInventoryElement* element : section->Elements())
            if (RectTransform* found = UpgradeableTile(element))
                return found;
    return nullptr;
}

// With a viewport of 400 over content of 1000 the range is 600. An element at y = -500 gives t =
// 300 / 600 = 0.5 and position 0.5. At y = -100, t is negative and the list stays at its top, 1.
// At y = -900, t is about 1.17, is capped at 1 and gives the bottom, 0.
std::optional<float> UIUnitCardUpgradeMenuTutorial::ScrollPositionFor(float y, float viewportHeight,
                                                                      float contentHeight) {
    const float range = contentHeight - viewportHeight;
    // Also keeps the division below from meeting a zero range.
    if (range <= 0)
        return std::nullopt;
    const float t = (-0.5f * viewportHeight - y) / range;
    return t < 0 ? 1.0f : 1.0f - std::min(t, 1.0f);
}

void UIUnitCardUpgradeMenuTutorial::ScrollToElement(RectTransform& element) const {
    ScrollView* scroll = Targets().scrollRect;
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    RectTransform* viewport = scroll != nullptr ? scroll->GetNode().GetComponent<RectTransform>() : nullptr;
    if (content == nullptr || viewport == nullptr)
        return;
    // Rebuilt before measuring, since both the element's place and the content's height depend on
    // the layout.
    RebuildLayout(content->GetNode());
    // Measured from the content's top, so where the list stands now does not matter.
    const float y = content->CanvasToLocal(element.CanvasPosition()).y - content->LocalRect().max.y;
    // Only the vertical position changes; without a result the list stays where it is.
    if (const std::optional<float> position = ScrollPositionFor(y, viewport->Size().y, content->Size().y))
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, *position});
}

void UIUnitCardUpgradeMenuTutorial::CollectiblePopupStep() {
    // Stops a search still counting down, which would pull the mark from the upgrade button back
    // to a card in the list.
    _searchFrames = 0;
    ResetSkipButton();
    if (RectTransform* button = Targets().upgradeButtonContainer)
        ShowElement(*button, 180);
}

void UIUnitCardUpgradeMenuTutorial::ClearAndCompleteStep() {
    SaveTutorialAsCompleted();
    GetNode().SetActive(false);
    ClearPreviousElement();
    UIBasePopup* popup = Targets().popup;
    // With no popup open there is no closing event to wait for, so the tutorial completes at once
    // instead of holding up the queue.
    if (popup == nullptr || !popup->IsOpen()) {
        CompleteTutorial();
        return;
    }
    // Kept apart from _connections, which OnDisabled clears, so this wait outlives the node being
    // hidden above.
    _popupHidden += popup->OnPopupDisabled.Connect([this] { OnPopupHidden(); });
}

// Cleared first, so later closings of the same popup do not complete the tutorial again.
void UIUnitCardUpgradeMenuTutorial::OnPopupHidden() {
    _popupHidden.Clear();
    CompleteTutorial();
}

void UIUnitCardUpgradeMenuTutorial::ValidateRequiredResources() {
    TopUpClosestLevelUp(_systems.inventorySystem, _systems.unitCardSystem,
                        _systems.unitCardSystem.UnlockedItems(),
                        _systems.unitCardUpgradeAlertSystem.AlertUpgrade());
}

}  // namespace quorvane
