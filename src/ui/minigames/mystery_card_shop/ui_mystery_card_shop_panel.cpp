/*
 * Runs a visit to the shop from Open to Close. The shop system holds what is drawn, bought and
 * affordable, and the panel mirrors that on its cards. Open prepares the cards and activates the
 * node, whose OnEnabled pauses time and subscribes to the shop; Close deactivates it, and
 * OnDisabled undoes both. Taps draw and buy a card, while changes of the currency decide when the
 * rest are offered for a video.
 */
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "core/time/time_service.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_item.h"

#include <algorithm>

namespace quorvane {

void UIMysteryCardShopPanel::InjectRewarded(IRewardedAds& ads, IRewardedAnalytics& analytics,
                                            ISkipIts& skipIts) {
    _rewardedAds = &ads;
    _rewardedAnalytics = &analytics;
    _rewardedSkipIts = &skipIts;
}

void UIMysteryCardShopPanel::Open(std::function<void()> onClosed) {
    // The callback still runs, so a caller waiting for the shop to close is not left hanging.
    if (_shop == nullptr) {
        log::Error("[UIMysteryCardShopPanel] Opened before its shop was given");
        if (onClosed)
            onClosed();
        return;
    }
    if (IsOpen()) {
        // A second caller waits for the same close.
        if (onClosed)
            _onClosedCallback = [first = std::move(_onClosedCallback), second = std::move(onClosed)] {
                if (first)
                    first();
                second();
            };
        return;
    }
    _onClosedCallback = std::move(onClosed);
    _rvUsed = false;
    _rvModeActive = false;
    // Cards are generated first because CreateCards reads their count and the slots already
    // bought; the node is shown last, so listeners of OnOpened find the cards in place.
    _shop->GenerateCardsIfNeeded();
    CreateCards();
    GetNode().SetActive(true);
    OnOpened();
}

bool UIMysteryCardShopPanel::IsOpen() const {
    return GetNode().IsActiveSelf();
}

void UIMysteryCardShopPanel::Close() {
    if (!IsOpen())
        return;
    // Hiding comes first so that OnDisabled can drop the subscriptions and cards before the shop's
    // state changes below. Claiming has to precede the reset, while the bought cards are still
    // recorded.
    GetNode().SetActive(false);
    _shop->ClaimPurchasedCards();
    _shop->ResetCards();
    if (_onClosedCallback) {
        // The callback may open the shop again.
        auto callback = std::move(_onClosedCallback);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly before
        // the callback can store a new one through Open.
        _onClosedCallback = nullptr;
        callback();
    }
}

void UIMysteryCardShopPanel::OnEnabled() {
    // The flag pairs one Pause with one Resume, although ReleasePause is called both on disabling
    // and on destruction.
    if (!_paused) {
        _paused = true;
        TimeService::Pause();
    }
    if (_shop == nullptr)
        return;
    _currencyItem = _shop->GetCurrencyItem();
    if (_currencyItem != nullptr)
        _shownConnections +=
            _currencyItem->OnAmountChanged.Connect([this](InventoryItem&) { OnCurrencyChanged(); });
    _shownConnections += _shop->OnCardPurchased.Connect([this](int) {
        UpdateCloseButton();
        UpdateTip();
        OnRerollStateChanged();
    });
    _shownConnections += _parts.closeButton.OnClick().Connect([this] { Close(); });
    // Hidden first so that UpdateCloseButton sees a change, and plays the growing animation, even
    // when nothing can be bought from the start.
    _parts.closeButton.GetNode().SetActive(false);
    UpdateCloseButton();
    UpdateTip();
    UpdateBalance();
}

void UIMysteryCardShopPanel::OnDisabled() {
    _shownConnections.Clear();
    _closeAppear.Kill();
    _currencyItem = nullptr;
    DestroyCards();
    ReleasePause();
}

void UIMysteryCardShopPanel::OnDestroyed() {
    ReleasePause();
}

void UIMysteryCardShopPanel::ReleasePause() {
    if (_paused) {
        _paused = false;
        TimeService::Resume();
    }
}

// A reroll needs the shop cards to be spent, at least one bought card to turn, and an unseen card
// to turn it to.
bool UIMysteryCardShopPanel::CanReroll() const {
    return _shop != nullptr && !_shop->CanPurchaseAny() && !_shop->PurchasedIndices().empty() &&
           _shop->HasUnseenCards();
}

bool UIMysteryCardShopPanel::IsAnyCardFlipping() const {
    return std::any_of(_cardItems.begin(), _cardItems.end(),
                       [](const UIMysteryCardShopItem* item) { return item->IsFlipping(); });
}

void UIMysteryCardShopPanel::RerollRevealedCards() {
    for (UIMysteryCardShopItem* item : _cardItems) {
        // A null answer leaves that card as it is. The state event follows the loop, when the
        // cards being turned already count as flipping and the button can lock itself.
        if (const AddBuildingUpgrade* card = _shop->RerollCardAtIndex(item->Index()))
            item->Reroll(*card, _shop->IsUpgradeOutsideAvailablePool(*card));
    }
    OnRerollStateChanged();
}

void UIMysteryCardShopPanel::CreateCards() {
    DestroyCards();
    // The smaller number wins: a shop of six cards with five places shows five, and indices stay
    // valid for both.
    const int count = std::min(_shop->CardsCount(), static_cast<int>(_parts.cardContainers.size()));
    for (int index = 0; index < count; ++index) {
        UIMysteryCardShopItem& item =
            _parts.itemPrefab(*_parts.cardContainers[static_cast<std::size_t>(index)]);
        // InjectRewarded sets the three services together, so testing one covers them all.
        if (_rewardedAds != nullptr)
            item.RvButton().Inject(*_rewardedAds, *_rewardedAnalytics, *_rewardedSkipIts);
        item.Construct(index);
        _cardConnections +=
            item.OnClicked.Connect([this](UIMysteryCardShopItem& card) { OnCardClicked(card); });
        _cardConnections +=
            item.OnRvClicked.Connect([this](UIMysteryCardShopItem& card) { OnCardRvClicked(card); });
        _cardConnections += item.OnRvRewardReceived.Connect(
            [this](UIMysteryCardShopItem& card) { OnCardRvRewardReceived(card); });
        _cardConnections += item.OnRevealFinished.Connect(
            [this](UIMysteryCardShopItem& card) { OnCardRevealFinished(card); });
        const AddBuildingUpgrade* bought =
            _shop->IsPurchased(index) ? _shop->GeneratedCards()[static_cast<std::size_t>(index)] : nullptr;
        if (bought != nullptr) {
            item.SetUpgrade(*bought);
            item.SetLockedHighlight(_shop->IsUpgradeOutsideAvailablePool(*bought));
            item.SetRevealed();
        } else {
            item.SetInteractable(_shop->CanPurchase(index));
        }
        _cardItems.push_back(&item);
    }
}

void UIMysteryCardShopPanel::DestroyCards() {
    // Disconnected before the nodes go, so no event from a card being destroyed reaches the panel.
    _cardConnections.Clear();
    for (UIMysteryCardShopItem* item : _cardItems)
        item->GetNode().Destroy();
    _cardItems.clear();
}

void UIMysteryCardShopPanel::OnCardClicked(UIMysteryCardShopItem& item) {
    const int index = item.Index();
    if (!_shop->CanPurchase(index))
        return;
    const AddBuildingUpgrade* card = _shop->GenerateCardAtIndex(index);
    if (card == nullptr)
        return;
    item.SetUpgrade(*card);
    item.SetLockedHighlight(_shop->IsUpgradeOutsideAvailablePool(*card));
    // Revealed before it is paid for: the payment may raise OnCurrencyChanged, which must find
    // this card revealed, or it could be put into video mode with the others.
    item.Reveal();
    _shop->Purchase(index);
}

void UIMysteryCardShopPanel::OnCardRvClicked(UIMysteryCardShopItem&) {
    // Reported as "skip_it" when at least one token is held, otherwise as "rv".
    if (_rewardedAnalytics != nullptr)
        _rewardedAnalytics->TrackMonetisationClick(RV_CARD_NAME,
                                                   _rewardedSkipIts->Amount() > 0 ? "skip_it" : "rv");
}

void UIMysteryCardShopPanel::OnCardRvRewardReceived(UIMysteryCardShopItem& item) {
    if (_rvUsed)
        return;
    const AddBuildingUpgrade* card = _shop->GenerateRvCardAtIndex(item.Index());
    if (card == nullptr) {
        log::Warn("[UIMysteryCardShopPanel] No card was left for the video's reward");
        return;
    }
    // Set only once a card was drawn, so a failed draw does not use up the visit's offer, and
    // before the purchase, so updates raised by it see the offer as used.
    _rvUsed = true;
    // Bought now, so that a close during the turn keeps the card.
    _shop->PurchaseRvCard(item.Index());
    _rvModeActive = false;
    for (UIMysteryCardShopItem* other : _cardItems)
        if (other != &item && other->IsRvMode())
            other->DisableRvMode();
    item.DisableRvMode();
    item.SetUpgrade(*card);
    item.SetLockedHighlight(_shop->IsUpgradeOutsideAvailablePool(*card));
    item.Reveal();
    UpdateCloseButton();
    OnRerollStateChanged();
}

void UIMysteryCardShopPanel::OnCardRevealFinished(UIMysteryCardShopItem&) {
    UpdateCloseButton();
    OnRerollStateChanged();
}

// Refreshes which face-down cards can be paid for, then looks for the moment nothing can be
// bought. For example, when the last shop card is spent, the remaining cards go into video mode if
// a video or token is available; otherwise their wobble stops.
void UIMysteryCardShopPanel::OnCurrencyChanged() {
    UpdateBalance();
    for (UIMysteryCardShopItem* item : _cardItems)
        if (!_shop->IsPurchased(item->Index()) && !item->IsRevealed())
            item->SetInteractable(_shop->CanPurchase(item->Index()));
    UpdateCloseButton();
    if (_shop->CanPurchaseAny() || _rvModeActive)
        return;
    if (_rvUsed || !CanOfferRvCard()) {
        for (UIMysteryCardShopItem* item : _cardItems)
            if (!item->IsRevealed())
                item->StopWobble();
        return;
    }
    StartRvMode();
}

bool UIMysteryCardShopPanel::CanOfferRvCard() const {
    if (_rewardedAds == nullptr || !_shop->CanDrawCard())
        return false;
    // A held token is enough even when no video is ready.
    return _rewardedSkipIts->Amount() > 0 || _rewardedAds->IsRewardedReady();
}

// Relies on CanOfferRvCard having passed, which guarantees the rewarded services are set. One
// impression is reported for the whole offer, not one for each card.
void UIMysteryCardShopPanel::StartRvMode() {
    _rvModeActive = true;
    _rewardedAnalytics->TrackMonetisationImpression(RV_CARD_NAME);
    for (UIMysteryCardShopItem* item : _cardItems)
        if (!_shop->IsPurchased(item->Index()) && !item->IsRevealed())
            item->EnableRvMode();
}

void UIMysteryCardShopPanel::UpdateCloseButton() {
    Node& button = _parts.closeButton.GetNode();
    const bool shown = !_shop->HasPurchasableSlot();
    // Called after many events, so an unchanged state returns early and the growing animation is
    // not restarted.
    if (shown == button.IsActiveSelf())
        return;
    button.SetActive(shown);
    if (!shown)
        return;
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>()) {
        button.SetLocalScale(0);
        _closeAppear.Kill();
        _closeAppear = tweens->Scale(button, 1.0f, CLAIM_BUTTON_APPEAR_DURATION)
                           .SetEase(Ease::OutBack)
                           .SetUnscaled()
                           .SetTarget(*this);
    }
}

void UIMysteryCardShopPanel::UpdateTip() {
    if (_parts.tipText != nullptr)
        _parts.tipText->GetNode().SetActive(_shop->HasPurchasableSlot());
}

void UIMysteryCardShopPanel::UpdateBalance() {
    if (_parts.balanceText != nullptr)
        _parts.balanceText->SetText(std::to_string(_shop->GetCurrencyBalance()));
}

}  // namespace quorvane
