/*
 * Drives the shop's guided draw from button and popup events and a short frame countdown.
 * ChestButtonStep locks the scroll and starts the countdown, Update runs it down to PointAtChest,
 * and DrawButtonStep undoes the lock, the dimmer and the icon lift. Completion then waits for the
 * reward popup to close. The steps share _chestTarget, whose pointers may be null and are checked
 * before use.
 */
#include "ui/tutorials/ui_shop_menu_tutorial.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/items/chest_data.h"
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/shop/ui_reward_card_pack.h"
#include "ui/shop/ui_reward_chest_animations.h"
#include "ui/shop/ui_shop_page.h"
#include "ui/tutorials/menu_tutorial_top_up.h"

namespace quorvane {

void UIShopMenuTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    // Chosen before the top-up, which reads the chest's price from this target.
    _chestTarget =
        _systems.cardPackVariantProvider.IsCohortA() ? _parts.cohortAChestTarget : _parts.controlChestTarget;
    ValidateRequiredResources();
    GetNode().SetActive(true);
    _parts.backgroundImage.GetNode().SetActive(true);
    StepOnPage(&_parts.uiShopPage.GetNode(), &_parts.shopNavigationButtonContainer,
               [this] { ChestButtonStep(); });
}

void UIShopMenuTutorial::OnEnabled() {
    // Picked here as well, because the subscriptions below bind to this target's own button and
    // popup.
    _chestTarget =
        _systems.cardPackVariantProvider.IsCohortA() ? _parts.cohortAChestTarget : _parts.controlChestTarget;
    _connections += _parts.uiShopPage.OnShopEnabled.Connect([this] { ChestButtonStep(); });
    if (_chestTarget.chestDrawButtonClick != nullptr)
        _connections += _chestTarget.chestDrawButtonClick->OnClick().Connect([this] { DrawButtonStep(); });
    if (_chestTarget.rewardPopup != nullptr)
        _connections += _chestTarget.rewardPopup->OnPopupDisabled.Connect([this] { CompleteTutorialStep(); });
}

// Puts back what the chest step changed, so disabling the tutorial midway leaves neither a locked
// scroll nor a raised icon.
void UIShopMenuTutorial::OnDisabled() {
    _connections.Clear();
    _layoutFrames = 0;
    SetShopScrollEnabled(true);
    LiftChestIcon(false);
}

void UIShopMenuTutorial::Update(float deltaTime) {
    UIBaseMenuTutorial::Update(deltaTime);
    if (_layoutFrames <= 0)
        return;
    // From 2, the first Update drops to 1 and rebuilds the layout, and the next drops to 0 and
    // points, so the scroll target is measured a frame after the rebuild.
    if (--_layoutFrames == 1)
        RebuildLayout(_parts.uiShopPage.GetNode());
    else if (_layoutFrames == 0)
        PointAtChest();
}

void UIShopMenuTutorial::ValidateRequiredResources() {
    const PurchaseData* single =
        _chestTarget.chestData != nullptr ? _chestTarget.chestData->PrimaryOnePurchase() : nullptr;
    // Only a currency price is topped up. Without chest data or a single purchase, the inventory
    // stays as it is.
    if (single != nullptr && single->IsCurrency())
        TopUpPrice(_systems.inventorySystem, PriceData(single->PriceItemData(), single->PriceItemAmount()));
}

void UIShopMenuTutorial::ChestButtonStep() {
    SetShopScrollEnabled(false);
    ResetSkipButton();
    // A new wait replaces a running one.
    _layoutFrames = 2;
}

void UIShopMenuTutorial::PointAtChest() {
    if (_chestTarget.chestIconContainer == nullptr || _chestTarget.chestDrawButtonContainer == nullptr) {
        // The shop sells no chest to draw: nothing to point at, and the queue must not wait.
        AbortTutorial();
        return;
    }
    _parts.uiShopPage.ScrollToElementCenter(*_chestTarget.chestIconContainer);
    ShowElement(*_chestTarget.chestDrawButtonContainer, 0);
    LiftChestIcon(true);
}

void UIShopMenuTutorial::DrawButtonStep() {
    // Cancels a countdown still running, which would otherwise lock the mark back onto the chest
    // after the draw.
    _layoutFrames = 0;
    SetShopScrollEnabled(true);
    _parts.backgroundImage.GetNode().SetActive(false);
    SaveTutorialAsCompleted();
    if (_systems.cardPackVariantProvider.IsCohortA()) {
        if (_chestTarget.cardPackResultView != nullptr)
            _chestTarget.cardPackResultView->EnableTutorialTip();
    } else if (_chestTarget.chestResultView != nullptr) {
        _chestTarget.chestResultView->EnableTutorialTip();
    }
    ClearPreviousElement();
    LiftChestIcon(false);
}

void UIShopMenuTutorial::CompleteTutorialStep() {
    GetNode().SetActive(false);
    CompleteTutorial();
}

void UIShopMenuTutorial::SetShopScrollEnabled(bool enabled) {
    // Acts only on a change of state, so OnDisabled does not touch a scroll that this tutorial
    // never locked.
    if (enabled == !_isShopScrollDisabled)
        return;
    _isShopScrollDisabled = !enabled;
    _parts.shopScroll.StopMovement();
    _parts.shopScroll.SetEnabled(enabled);
}

void UIShopMenuTutorial::LiftChestIcon(bool lifted) {
    RectTransform* icon = _chestTarget.chestIconContainer;
    // A repeated lift must stop here, or the lifted order would be saved as the icon's own and the
    // later restore would leave it raised.
    if (icon == nullptr || lifted == _isChestIconLifted)
        return;
    _isChestIconLifted = lifted;
    if (lifted) {
        _chestIconDrawOrder = icon->DrawOrder();
        icon->SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
    } else {
        icon->SetDrawOrder(_chestIconDrawOrder);
    }
}

}  // namespace quorvane
