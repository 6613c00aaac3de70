/*
 * Drives a purchase button from its provider: state, price, cooldown and purchases left are
 * refreshed by events, and a click starts the purchase. Initialize binds the purchase and must
 * come before the rest has any effect; enabling and disabling then add and drop the subscriptions.
 * The refresh methods rely on _provider and _parts.purchase being set, which Initialize and the
 * null checks in OnEnabled and Subscribe ensure. An impression is reported at most once between
 * two disables.
 */
#include "ui/rewards/ui_purchase_button.h"

#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/time_format.h"
#include "defs/items/purchase_data.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_provider.h"
#include "meta/economy/purchase_system.h"
#include "meta/economy/skip_it_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_floating_text.h"

#include <fmt/format.h>

namespace quorvane {

void UIPurchaseButton::OnCreated() {
    if (_parts.purchase != nullptr)
        Initialize(*_parts.purchase);
}

void UIPurchaseButton::Initialize(const PurchaseData& purchase) {
    // Subscribe does nothing while connections exist, so the former provider's must go before the
    // new one's can be made.
    Unsubscribe();
    _parts.purchase = &purchase;
    _provider = &_systems.purchases.GetPurchaseProvider(purchase);
    _severalSlots = purchase.AvailableAmount() > 1;
    _parts.button.SetMessage(_provider->GetButtonMessageText());
    if (_parts.background != nullptr)
        _parts.background->SetSprite(_provider->GetButtonBackground().name);
    Subscribe();
    RefreshAll();
    ReportImpression();
}

bool UIPurchaseButton::IsAvailable() const {
    return _provider != nullptr && _provider->IsAvailable();
}

void UIPurchaseButton::OnEnabled() {
    // Enabled before Initialize, the button waits; Initialize does the same three steps itself.
    if (_provider == nullptr)
        return;
    Subscribe();
    RefreshAll();
    ReportImpression();
}

void UIPurchaseButton::OnDisabled() {
    Unsubscribe();
    // Lets the next showing report an impression again.
    _impressionReported = false;
}

void UIPurchaseButton::Subscribe() {
    // Initialize and OnEnabled may both call this in either order; a non-empty set means the work
    // is done, and a second set would make one tap count as two clicks.
    if (!_connections.Empty() || _provider == nullptr)
        return;
    _connections += _parts.button.OnClick().Connect([this] { Click(); });
    _connections += _provider->OnStatusChanged.Connect([this](bool available) { RefreshState(available); });
    _connections += _provider->OnPriceChanged.Connect([this] { RefreshPriceText(); });
    _connections += _provider->OnCooldownSlotChanged.Connect([this] {
        RefreshCooldown();
        RefreshPurchasesLeft();
    });
    _connections += _systems.counts.OnPurchaseRegistered.Connect([this](const PurchaseData& registered) {
        // The tracker's event carries the purchase registered, which may be another button's, so
        // it is compared by address.
        if (&registered == _parts.purchase)
            RefreshPurchasesLeft();
    });
    _connections += _systems.skipIts.OnAmountChanged.Connect([this] { RefreshIcons(); });
    // Slots are connected as they stand at this moment, and each time change rewrites only the
    // text, not the containers.
    for (const auto& slot : _provider->CooldownSlots())
        _connections += slot->OnTimeChanged.Connect([this](TimeSpan) { RefreshCooldownText(); });
}

void UIPurchaseButton::Unsubscribe() {
    _connections.Clear();
}

void UIPurchaseButton::RefreshAll() {
    RefreshState(_provider->IsAvailable());
    RefreshCooldown();
    RefreshPurchasesLeft();
}

void UIPurchaseButton::RefreshState(bool available) {
    RefreshIcons();
    RefreshPriceText();
    if (_parts.alertMark != nullptr)
        _parts.alertMark->SetActive(available);
    // Refused clicks show the provider's message.
    _parts.button.SetActionable(available);
}

void UIPurchaseButton::RefreshIcons() {
    // For an RV price with a skip-it available, the skip-it mark takes the place of the price
    // icon; otherwise the icon shows unless the provider gives an empty one.
    const bool skipIt = _parts.purchase->GetPriceType() == PriceType::RV && _systems.skipIts.IsAvailable();
    if (_parts.skipItMark != nullptr)
        _parts.skipItMark->SetActive(skipIt);
    if (_parts.priceIcon != nullptr) {
        const SpriteName icon = _provider->GetPriceIcon();
        _parts.priceIcon->SetSprite(icon.name);
        _parts.priceIcon->GetNode().SetActive(!icon.IsEmpty() && !skipIt);
    }
}

void UIPurchaseButton::RefreshPriceText() {
    _parts.priceText.SetText(_provider->GetPriceText());
}

// The button and the cooldown container take turns: with all slots on cooldown the button's node
// is hidden and the container shown, and the other way round as soon as one slot is free.
void UIPurchaseButton::RefreshCooldown() {
    const bool waiting = _provider->AllSlotsOnCooldown();
    if (_parts.cooldownContainer != nullptr)
        _parts.cooldownContainer->SetActive(waiting);
    _parts.button.GetNode().SetActive(!waiting);
    RefreshCooldownText();
}

void UIPurchaseButton::RefreshCooldownText() {
    if (_parts.cooldownText != nullptr && _provider->AllSlotsOnCooldown())
        _parts.cooldownText->SetText(ToCooldownString(_provider->MinCooldownTime()));
}

void UIPurchaseButton::RefreshPurchasesLeft() {
    Node* container = _parts.purchasesLeftContainer;
    if (container == nullptr)
        return;
    const PurchaseData& purchase = *_parts.purchase;
    const auto showLeft = [this](int left) {
        if (_parts.purchasesLeftText != nullptr)
            _parts.purchasesLeftText->SetText(fmt::format("Left: {}", left));
    };
    // A displayed purchase limit comes first: a limit of 5 with 2 counted gives "Left: 3". Without
    // one, a purchase with a single slot hides the container, and one with several shows its free
    // slots unless all are on cooldown.
    if (purchase.HasMaxPurchases() && purchase.DisplayMaxPurchases()) {
        container->SetActive(true);
        showLeft(purchase.MaxPurchases() - _systems.counts.GetPurchaseCount(purchase));
    } else if (!_severalSlots) {
        container->SetActive(false);
    } else {
        container->SetActive(!_provider->AllSlotsOnCooldown());
        showLeft(_provider->AvailableSlotsCount());
    }
}

void UIPurchaseButton::ReportImpression() {
    // Initialize may run while the node is still inactive; the flag then stays unset, and
    // OnEnabled reports once the button is really shown.
    if (_impressionReported || _parts.skipImpression || _provider == nullptr ||
        !GetNode().IsActiveInHierarchy())
        return;
    _impressionReported = true;
    _systems.analytics.TrackMonetisationImpression(_parts.purchase->PurchaseName());
}

void UIPurchaseButton::Click() {
    const PurchaseData& purchase = *_parts.purchase;
    // Blocks further taps until the provider answers; the callback below gives the button back on
    // success and on failure alike.
    _parts.button.SetInteractable(false);
    const char* type = "economy";
    if (purchase.GetPriceType() == PriceType::RV)
        type = _systems.skipIts.IsAvailable() ? "skip_it" : "rv";
    _systems.analytics.TrackMonetisationClick(purchase.PurchaseName(), type);

    // The source has to be in place before Purchase is called, as the reward may be shown from
    // within it. Only the presenter that matches the purchase's display mode is given it.
    RectTransform* source = _parts.rewardSourceContainer;
    if (purchase.RewardDisplayMode() == RewardDisplayMode::FLOATING_TEXT && _systems.floatingText != nullptr)
        _systems.floatingText->SetSourceContainer(source);
    else if (purchase.RewardDisplayMode() == RewardDisplayMode::FLOATING && _systems.floating != nullptr)
        _systems.floating->SetSingleSourceContainer(source);

    // A video may answer after this button is gone.
    _provider->Purchase([self = Handle<UIPurchaseButton>(*this)](bool success) {
        // The handle gives null once the button has been destroyed, and the answer is then
        // dropped.
        UIPurchaseButton* button = self.Get();
        if (button == nullptr)
            return;
        if (success)
            button->OnPurchaseSuccessful.Raise();
        else
            log::Warn("PurchaseCompleted Unsuccessful");
        button->_parts.button.SetInteractable(true);
    });
}

}  // namespace quorvane
