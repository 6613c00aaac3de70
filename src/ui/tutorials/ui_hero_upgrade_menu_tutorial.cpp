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
    GetNode().SetActive(true);
    _parts.backgroundImage.GetNode().SetActive(true);
    if (_parts.targetPage.IsActiveInHierarchy()) {
        OpenItemStep();
        return;
    }
    ResetSkipButton();
    ShowElement(_parts.targetNavigationButtonContainer, 180);
}

void UIHeroUpgradeMenuTutorial::OnEnabled() {
    _connections += _parts.uiHeroSlotView.OnInitialized.Connect([this] { OpenItemStep(); });
    _connections += _parts.uiHeroControlPopup.OnPopupEnabled.Connect([this] { CollectiblePopupStep(); });
    _connections += _parts.collectibleUpgradeButtonClick.OnClick().Connect([this] { CloseButtonStep(); });
    _connections += _parts.closeButtonClick.OnClick().Connect([this] { HomeNavigationButtonStep(); });
    _connections += _parts.homeNavigationButtonClick.OnClick().Connect([this] { PlayButtonStep(); });
    _connections += _parts.playButtonClick.OnClick().Connect([this] { ClearAndCompleteStep(); });
}

void UIHeroUpgradeMenuTutorial::OpenItemStep() {
    ResetSkipButton();
    ValidateRequiredResources();
    RectTransform* found = nullptr;
    _parts.collectibleRootContainer.ForEachChild([&found](Node& child) {
        if (found != nullptr || !child.IsActiveInHierarchy())
            return;
        const UIHeroSlot* slot = child.GetComponent<UIHeroSlot>();
        const HeroItem* hero = slot != nullptr ? slot->GetHeroItem() : nullptr;
        if (hero != nullptr && hero->AlertUpgrade())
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
    _parts.backgroundImage.GetNode().SetActive(false);
    ResetSkipButton();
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

void UIHeroUpgradeMenuTutorial::ValidateRequiredResources() {
    TopUpClosestLevelUp(_systems.inventorySystem, _systems.heroSystem, _systems.heroSystem.ActiveHeroes(),
                        _systems.heroUpgradeAlertSystem.AlertUpgrade());
}

}  // namespace quorvane
