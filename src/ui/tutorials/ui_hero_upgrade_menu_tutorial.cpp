/*
 * Points at one control at a time on the way to a level-up and back to Play, with the signals
 * connected in OnEnabled choosing the next step. No step number is kept: _isUpgradePressed alone
 * tells the two meanings of the close button apart. NavigationStep and OpenItemStep can run
 * repeatedly, as each looks at the current state of the screen and slots before pointing.
 */
#include "ui/tutorials/ui_hero_upgrade_menu_tutorial.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/hero_system.h"
#include "ui/heroes/ui_hero_slot.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/tutorials/menu_tutorial_top_up.h"

namespace quorvane {

void UIHeroUpgradeMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    // Left true by an earlier run, it would send an early close on to the home tab instead of back
    // to the slot.
    _isUpgradePressed = false;
    GetNode().SetActive(true);
    _parts.backgroundImage.GetNode().SetActive(true);
    NavigationStep();
}

void UIHeroUpgradeMenuTutorial::NavigationStep() {
    if (_parts.targetPage.IsActiveInHierarchy()) {
        OpenItemStep();
        return;
    }
    ResetSkipButton();
    // With the cards page open on its other half, the tab is the way in. From any other page, or
    // with no tab assigned, it is the navigation button.
    if (_parts.cardsPage != nullptr && _parts.cardsPage->IsActiveInHierarchy() &&
        _parts.heroesTabContainer != nullptr)
        ShowElement(*_parts.heroesTabContainer, 180);
    else
        ShowElement(_parts.targetNavigationButtonContainer, 180);
}

void UIHeroUpgradeMenuTutorial::OnEnabled() {
    _connections += _parts.uiHeroSlotView.OnInitialized.Connect([this] { OpenItemStep(); });
    // The press runs the whole choice again: if the page opens on its other half, the mark moves
    // on to the tab.
    if (_parts.targetNavigationButtonClick != nullptr)
        _connections += _parts.targetNavigationButtonClick->OnClick().Connect([this] { NavigationStep(); });
    _connections += _parts.uiHeroControlPopup.OnPopupEnabled.Connect([this] { CollectiblePopupStep(); });
    _connections += _parts.collectibleUpgradeButtonClick.OnClick().Connect([this] { CloseButtonStep(); });
    // Closed before the level-up, the screen is opened again from the slot.
    _connections += _parts.closeButtonClick.OnClick().Connect([this] {
        if (_isUpgradePressed)
            HomeNavigationButtonStep();
        else
            OpenItemStep();
    });
    _connections += _parts.homeNavigationButtonClick.OnClick().Connect([this] { PlayButtonStep(); });
    _connections += _parts.playButtonClick.OnClick().Connect([this] { ClearAndCompleteStep(); });
}

void UIHeroUpgradeMenuTutorial::OpenItemStep() {
    ResetSkipButton();
    // Must precede the search, which accepts only heroes whose AlertUpgrade is set: resources
    // given afterwards would come too late for this pass.
    ValidateRequiredResources();
    RectTransform* found = nullptr;
    _parts.collectibleRootContainer.ForEachChild([&found](Node& child) {
        // The callback goes on for children after a match, so this test keeps the first: if the
        // second and fourth slots qualify, the fourth is ignored.
        if (found != nullptr || !child.IsActiveSelf())
            return;
        const UIHeroSlot* slot = child.GetComponent<UIHeroSlot>();
        const HeroItem* hero = slot != nullptr ? slot->GetHeroItem() : nullptr;
        // A hero just taken out of battle may still be on its slot until the slot redraws.
        if (hero != nullptr && hero->IsActive() && hero->AlertUpgrade())
            found = child.GetComponent<RectTransform>();
    });
    if (found == nullptr) {
        // No hero in battle can be levelled: nothing to point at, and the queue must not wait.
        AbortTutorial();
        return;
    }
    ShowElement(*found, 45);
}

void UIHeroUpgradeMenuTutorial::CollectiblePopupStep() {
    ResetSkipButton();
    ShowElement(_parts.collectibleUpgradeButtonContainer, 180);
}

void UIHeroUpgradeMenuTutorial::CloseButtonStep() {
    _isUpgradePressed = true;
    // The background stays off only while the mark is on the close button;
    // HomeNavigationButtonStep turns it on again.
    _parts.backgroundImage.GetNode().SetActive(false);
    ResetSkipButton();
    // Saved here because CompleteTutorial is still three presses away: close, home and Play.
    SaveTutorialAsCompleted();
    ShowElement(_parts.closeButtonContainer, 0);
}

void UIHeroUpgradeMenuTutorial::HomeNavigationButtonStep() {
    _parts.backgroundImage.GetNode().SetActive(true);
    ResetSkipButton();
    ShowElement(_parts.homeNavigationButtonContainer, 180);
}

void UIHeroUpgradeMenuTutorial::PlayButtonStep() {
    ResetSkipButton();
    ShowElement(_parts.playButtonContainer, 0);
}

void UIHeroUpgradeMenuTutorial::ClearAndCompleteStep() {
    GetNode().SetActive(false);
    ClearPreviousElement();
    CompleteTutorial();
}

// Offers only the heroes in battle, the same group OpenItemStep accepts, so that what is given
// serves a hero the mark can point at. It runs with each OpenItemStep, not once per tutorial.
void UIHeroUpgradeMenuTutorial::ValidateRequiredResources() {
    TopUpClosestLevelUp(_systems.inventorySystem, _systems.heroSystem, _systems.heroSystem.ActiveHeroes(),
                        _systems.heroUpgradeAlertSystem.AlertUpgrade());
}

}  // namespace quorvane
