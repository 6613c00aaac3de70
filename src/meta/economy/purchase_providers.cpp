/*
 * Implements payment by item, for free, and by rewarded video or token. Each provider works out
 * its availability in Initialize and again when one of its inputs raises an event. Purchase
 * settles the payment, calls CompletePurchase, which leads into the purchase system, and reports
 * the outcome last. The purchase system asks for GetSpentPrice during that call, so what was paid
 * must be known before it.
 */
#include "meta/economy/purchase_providers.h"

#include "meta/economy/inventory_system.h"
#include "meta/economy/rewarded_video.h"
#include "meta/economy/skip_it_system.h"

#include <fmt/core.h>

#include <utility>

namespace quorvane {
namespace {

// The interface's red markup for a number the player cannot cover.
std::string Red(const std::string& text) {
    return "<color=#EA0003>" + text + "</color>";
}

}  // namespace

CurrencyPurchaseProvider::CurrencyPurchaseProvider(PurchaseSystem& system, InventorySystem& inventory,
                                                   const PurchaseButtonConfig& button)
    : BasePurchaseProvider(system), _inventory(inventory), _button(button) {}

void CurrencyPurchaseProvider::Initialize(const PurchaseData& purchase) {
    BasePurchaseProvider::Initialize(purchase);
    const InventoryItemData* item = purchase.PriceItemData();
    // Looked up once, so the inventory must be loaded by now. With a null item there is no amount
    // to watch, and _canPay stays false.
    _held = item ? _inventory.GetItem(item->Guid()) : nullptr;
    _price = purchase.PriceItemAmount();
    _canPay = _held != nullptr && _held->Amount() >= _price;
    _onCooldown = AllSlotsOnCooldown();
    _available = _canPay && !_onCooldown;
    if (_held != nullptr) {
        _connections += _held->OnAmountChanged.Connect([this](InventoryItem& held) {
            if (GetPurchaseData().DisplayCurrencyAmount())
                OnPriceChanged();
            _canPay = held.Amount() >= _price;
            Evaluate();
        });
    }
    // Every slot change is announced, but availability turns only with the last idle slot: of
    // three slots, the first two can start and the purchase stays available.
    SubscribeSlots([this] {
        _onCooldown = AllSlotsOnCooldown();
        OnCooldownSlotChanged();
        Evaluate();
    });
}

void CurrencyPurchaseProvider::Evaluate() {
    const bool available = _canPay && !_onCooldown;
    if (available == _available)
        return;
    _available = available;
    OnStatusChanged(available);
}

void CurrencyPurchaseProvider::Purchase(OnPurchaseCompleted onPurchaseCompleted) {
    // Remembered because paying can switch _available off through the events it raises. With 10
    // held and a price of 6, 4 remain, yet the callback must still hear true.
    const bool wasAvailable = _available;
    if (wasAvailable) {
        // The price always has a value here, and its item is not null, since _available requires a
        // held item.
        _inventory.RemoveAmount(*GetSpentPrice());
        CompletePurchase();
    }
    if (onPurchaseCompleted)
        onPurchaseCompleted(wasAvailable);
}

std::string CurrencyPurchaseProvider::GetPriceText() const {
    const bool showHeld = GetPurchaseData().DisplayCurrencyAmount();
    // With 3 held and a price of 5 the text is 3/5, the 3 in red; when the held amount is not
    // displayed it is just a red 5.
    std::string first = std::to_string(showHeld ? (_held ? _held->Amount() : 0) : _price);
    if (!_available)
        first = Red(first);
    return showHeld ? fmt::format("{}/{}", first, _price) : first;
}

SpriteName CurrencyPurchaseProvider::GetButtonBackground() const {
    return _button.defaultBackground;
}

SpriteName CurrencyPurchaseProvider::GetPriceIcon() const {
    const InventoryItemData* item = GetPurchaseData().PriceItemData();
    return item ? item->Icon() : SpriteName{};
}

std::optional<Price> CurrencyPurchaseProvider::GetSpentPrice() const {
    return Price{PriceData(GetPurchaseData().PriceItemData(), _price)};
}

FreePurchaseProvider::FreePurchaseProvider(PurchaseSystem& system, const PurchaseButtonConfig& button)
    : BasePurchaseProvider(system), _button(button) {}

void FreePurchaseProvider::Initialize(const PurchaseData& purchase) {
    BasePurchaseProvider::Initialize(purchase);
    _available = !AllSlotsOnCooldown();
    SubscribeSlots([this] {
        // Raised ahead of the early return, so a slot change is told even when another idle slot
        // keeps the purchase available.
        OnCooldownSlotChanged();
        const bool available = !AllSlotsOnCooldown();
        if (available == _available)
            return;
        _available = available;
        OnStatusChanged(available);
    });
}

void FreePurchaseProvider::Purchase(OnPurchaseCompleted onPurchaseCompleted) {
    CompletePurchase();
    if (onPurchaseCompleted)
        onPurchaseCompleted(true);
}

SpriteName FreePurchaseProvider::GetButtonBackground() const {
    return _button.freeBackground;
}

RewardedVideoPurchaseProvider::RewardedVideoPurchaseProvider(PurchaseSystem& system, RewardedVideo& video,
                                                             const PurchaseButtonConfig& button,
                                                             SkipItSystem& skipIt)
    : BasePurchaseProvider(system), _video(video), _button(button), _skipIt(skipIt) {}

void RewardedVideoPurchaseProvider::Initialize(const PurchaseData& purchase) {
    BasePurchaseProvider::Initialize(purchase);
    _videoReady = _video.IsRewardedAdsReady();
    _onCooldown = AllSlotsOnCooldown();
    // Set directly rather than through Evaluate, so the starting state raises no event. A token
    // makes up for a missing video, but nothing makes up for a cooldown.
    _available = (_videoReady || _skipIt.IsAvailable()) && !_onCooldown;
    _connections += _video.OnRewardedStatusChanged.Connect([this] {
        _videoReady = _video.IsRewardedAdsReady();
        Evaluate();
    });
    // The token state is not cached; Evaluate asks for it each time, so this handler has nothing
    // to store.
    _connections += _skipIt.OnAmountChanged.Connect([this] { Evaluate(); });
    SubscribeSlots([this] {
        _onCooldown = AllSlotsOnCooldown();
        OnCooldownSlotChanged();
        Evaluate();
    });
}

void RewardedVideoPurchaseProvider::Evaluate() {
    const bool available = (_videoReady || _skipIt.IsAvailable()) && !_onCooldown;
    if (available == _available)
        return;
    _available = available;
    OnStatusChanged(available);
}

void RewardedVideoPurchaseProvider::Purchase(OnPurchaseCompleted onPurchaseCompleted) {
    _pending = std::move(onPurchaseCompleted);
    // Reset on each attempt, or a video purchase after a token purchase would report a token as
    // spent.
    _paidWithToken = false;
    if (_skipIt.TryConsume()) {
        // Must be set before CompletePurchase, which reads it through GetSpentPrice.
        _paidWithToken = true;
        CompletePurchase();
        // The callback is taken out of _pending before it runs, so it is called once, and a
        // purchase it starts can store its own callback without losing it.
        if (OnPurchaseCompleted callback = std::exchange(_pending, nullptr))
            callback(true);
        return;
    }
    // Readiness is asked again at the moment of purchase instead of relying on the cached
    // _videoReady.
    if (!_video.IsRewardedAdsReady()) {
        if (OnPurchaseCompleted callback = std::exchange(_pending, nullptr))
            callback(false);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _video.ShowRewardedAds(GetPurchaseData().PurchaseName(), GetRewards(), [this, alive](bool success) {
        // The provider may be gone when the video ends. The weak pointer is captured by value, so
        // this test touches no member before the provider is known to exist.
        if (alive.expired())
            return;
        if (success)
            CompletePurchase();
        if (OnPurchaseCompleted callback = std::exchange(_pending, nullptr))
            callback(success);
    });
}

SpriteName RewardedVideoPurchaseProvider::GetButtonBackground() const {
    return _button.freeBackground;
}

SpriteName RewardedVideoPurchaseProvider::GetPriceIcon() const {
    return _button.adsIcon;
}

std::optional<Price> RewardedVideoPurchaseProvider::GetSpentPrice() const {
    if (!_paidWithToken)
        return std::nullopt;
    return _skipIt.BuildSpentPrice();
}

}  // namespace quorvane
