/*
 * Leads through selecting a hero by pointing at one control and waiting for its signal.
 * StartTutorial first checks that the feature is unlocked; HeroTabStep and OpenItemStep then run
 * directly or from the tab and inventory signals, so both can be called repeatedly.
 * _isOpenItemStepCompleted stops OpenItemStep from acting again once it has found a tile. After
 * that, the presses of the tile, the select button and the hero slot drive the remaining steps.
 */
#include "ui/tutorials/ui_hero_select_menu_tutorial.h"

#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_item.h"
#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"
#include "ui/heroes/ui_hero_inventory_element.h"
#include "ui/heroes/ui_hero_inventory_view.h"
#include "ui/kit/ui_button_click.h"
#include "ui/tutorials/first_shown_tile.h"

namespace quorvane {

void UIHeroSelectMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    // Checked before the base class is started, so a refused start leaves the tutorial and its
    // node untouched.
    if (!IsHeroUpgradesUnlocked()) {
        // Too early: the queue goes on, and the tutorial waits for a later menu.
        if (onTutorialFinished)
            onTutorialFinished();
        return;
    }
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    // Lets a repeated start look for a tile afresh.
    _isOpenItemStepCompleted = false;
    GetNode().SetActive(true);
    const CohortTargets& targets = Targets();
    StepOnPage(targets.targetPage, targets.targetNavigationButtonContainer, [this] { HeroTabStep(); });
}

// Goes from the config's reference to the feature's guid and on to its live item. If either is
// missing, the feature counts as locked.
bool UIHeroSelectMenuTutorial::IsHeroUpgradesUnlocked() const {
    const FeatureItemData* data = _systems.featureUnlockConfig.HeroUpgrades().Get();
    const FeatureItem* item =
        data != nullptr ? _systems.featureUnlockSystem.GetFeatureItem(data->Guid()) : nullptr;
    return item != nullptr && item->IsUnlocked();
}

void UIHeroSelectMenuTutorial::OnEnabled() {
    _targets.ForEachAssigned([this](const CohortTargets& targets) {
        if (targets.heroInventoryView != nullptr)
            _connections += targets.heroInventoryView->OnInitialized.Connect([this] { OpenItemStep(); });
        if (targets.heroTab != nullptr)
            _connections += targets.heroTab->onValueChanged.Connect([this](bool isOn) {
                // The toggle also reports being switched off, which must not move the mark.
                if (isOn)
                    HeroTabStep();
            });
        if (targets.selectButtonClick != nullptr)
            _connections += targets.selectButtonClick->OnClick().Connect([this] { SelectItemStep(); });
        if (targets.heroSlotButtonClick != nullptr)
            _connections += targets.heroSlotButtonClick->OnClick().Connect([this] { FinishTutorial(); });
    });
}

void UIHeroSelectMenuTutorial::OnDisabled() {
    _connections.Clear();
    _uiCollectibleItemButtonClick.Disconnect();
}

// A tab that is not assigned counts as already on. When it is off, the step points at it and ends;
// switching it on calls this method again.
void UIHeroSelectMenuTutorial::HeroTabStep() {
    const CohortTargets& targets = Targets();
    if (targets.heroTab != nullptr && !targets.heroTab->IsOn()) {
        ResetSkipButton();
        if (targets.heroTabContainer != nullptr)
            ShowElement(*targets.heroTabContainer, 180);
        return;
    }
    // An empty grid means waiting, not giving up: OpenItemStep would abort for want of a tile,
    // while the inventory's OnInitialized will call it in its own time.
    if (targets.collectibleRootContainer != nullptr && targets.collectibleRootContainer->ChildCount() > 0)
        OpenItemStep();
}

void UIHeroSelectMenuTutorial::OpenItemStep() {
    // A later OnInitialized or tab change would otherwise pull the mark from the select button or
    // slot back to a tile.
    if (_isOpenItemStepCompleted)
        return;
    Node* grid = Targets().collectibleRootContainer;
    UIHeroInventoryElement* tile =
        grid == nullptr ? nullptr : FirstShownTile<UIHeroInventoryElement>(*grid, [](const HeroItem& hero) {
            return hero.IsUnlocked() && !hero.IsActive();
        });
    if (tile == nullptr) {
        // Every unlocked hero is in battle already: nothing to select, and the queue must not wait.
        AbortTutorial();
        return;
    }
    _isOpenItemStepCompleted = true;
    // Kept apart from _connections so it can be dropped alone after the press, while the other
    // signals stay connected.
    _uiCollectibleItemButtonClick =
        tile->Parts().buttonClick.OnClick().Connect([this] { CollectiblePopupStep(); });
    ResetSkipButton();
    ShowElement(RectOf(*tile), 0);
}

void UIHeroSelectMenuTutorial::CollectiblePopupStep() {
    ResetSkipButton();
    if (RectTransform* select = Targets().selectButtonContainer)
        ShowElement(*select, 180);
    // One press is enough: pressing the same tile again must not bring the mark back to the select
    // button.
    _uiCollectibleItemButtonClick.Disconnect();
}

void UIHeroSelectMenuTutorial::SelectItemStep() {
    ResetSkipButton();
    if (RectTransform* slot = Targets().heroSlotButtonContainer)
        ShowElement(*slot, 180);
}

void UIHeroSelectMenuTutorial::FinishTutorial() {
    GetNode().SetActive(false);
    ClearPreviousElement();
    // The slot's own press puts the hero in only after this one: the queue goes on a frame later, so the
    // next interruption finds the hero in place.
    auto* tweens = GetScene().Service<TweenRunner>();
    // With no tween runner to wait a frame with, it completes at once rather than leave the queue
    // waiting.
    if (tweens == nullptr) {
        CompleteTutorial();
        return;
    }
    tweens->DelayedCall(
        0, [this] { CompleteTutorial(); }, true, this);
}

}  // namespace quorvane
