/*
 * Fills the shop's slots from purchase, offer and deal data and takes down those with nothing left
 * to sell. A slot that runs out goes through Deactivate, whose event lets its row count hidden
 * slots and hide itself with the last one. Plain slots listen to the purchase counts and offer
 * slots to their offer's status, while daily deals are pushed into their slots by the section
 * whenever the deals change.
 */
#include "ui/shop/ui_shop_slots.h"

#include "core/formats/time_format.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/offers/offer_system.h"
#include "meta/shop/daily_deals_system.h"
#include "ui/ads/offer_popup.h"
#include "ui/ads/offer_popup_registry.h"
#include "ui/kit/ui_button_click.h"
#include "ui/offers/ui_offer_time_left_view.h"
#include "ui/rewards/ui_purchase_button.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace quorvane {
namespace {

void SetText(Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

// An empty sprite name leaves the icon's present picture in place.
void SetIcon(Image* icon, const SpriteName& sprite) {
    if (icon != nullptr && !sprite.IsEmpty())
        icon->SetSprite(sprite.name);
}

// Only the first reward counts: 500 of one item and 3 of another read "500", and no rewards give
// an empty text.
std::string FirstRewardAmount(const PurchaseData& purchase) {
    const Rewards rewards = purchase.GetRewards();
    return rewards.empty() ? std::string() : std::to_string(rewards.front()->Amount());
}

}  // namespace

void UIBaseShopSlot::Deactivate() {
    // The node goes off first, so a listener that looks at the slot finds it inactive already.
    GetNode().SetActive(false);
    OnDeactivated(*this);
}

void UIShopSlot::Start() {
    if (_purchase == nullptr)
        return;
    // Catches a limit reached before the slot started; the connection made in OnEnabled catches
    // one reached while it is shown.
    if (IsMaxReached()) {
        Deactivate();
        return;
    }
    const ShopSlotData& look = _purchase->GetShopSlotData();
    SetText(_slot.title, look.Title());
    SetText(_slot.description, FirstRewardAmount(*_purchase));
    SetIcon(_slot.icon, look.Icon());
    _purchaseButton.Initialize(*_purchase);
}

void UIShopSlot::OnEnabled() {
    _registered = _counts.OnPurchaseRegistered.Connect([this](const PurchaseData& purchase) {
        // Purchases are matched by address. A null _purchase matches nothing, which also keeps
        // IsMaxReached from dereferencing it.
        if (&purchase == _purchase && IsMaxReached())
            Deactivate();
    });
}

bool UIShopSlot::IsMaxReached() const {
    // With a limit of 3, the third purchase gives 3 >= 3 and closes the slot; without a limit the
    // count is not even asked for.
    return _purchase->HasMaxPurchases() && _counts.GetPurchaseCount(*_purchase) >= _purchase->MaxPurchases();
}

void UIShopOfferSlot::OnEnabled() {
    if (_offer == nullptr)
        Bind();
    // Bind may just have hidden the slot, and a click connected after that would stay connected on
    // a hidden slot.
    if (!GetNode().IsActiveSelf())
        return;
    _clicked = _button.OnClick().Connect([this] { Open(); });
}

void UIShopOfferSlot::Bind() {
    _offer = &_systems.offers.GetOffer(_data);
    _statusChanged = _offer->OnStatusChanged.Connect([this](Offer& offer) {
        if (!offer.IsActive())
            Deactivate();
    });
    if (!_offer->IsActive()) {
        Deactivate();
        return;
    }
    const PurchaseData* purchase = _offer->PurchaseData();
    // An active offer without a purchase stays visible with the look its widgets already have.
    if (purchase == nullptr)
        return;
    SetText(_slot.title, purchase->GetShopSlotData().Title());
    SetIcon(_slot.icon, purchase->GetShopSlotData().Icon());
    const auto& rewards = purchase->RewardsData();
    for (const ShopOfferRewardVisual& shown : _rewardVisuals)
        if (shown.visual != nullptr)
            shown.visual->SetActive(
                std::any_of(rewards.begin(), rewards.end(), [&shown](const RewardData& reward) {
                    return reward.InventoryItemData() == shown.inventoryItemData;
                }));
}

void UIShopOfferSlot::Open() {
    UIBaseOfferPopup* popup = _systems.popups.TryGetPopup(_data.Guid());
    // Without a popup for this offer the click does nothing, and the offer is not marked as shown.
    if (popup == nullptr || _offer == nullptr)
        return;
    popup->Setup(*_offer);
    popup->OpenPopup();
    _systems.offers.MarkShown(*_offer);
}

void UIShopTimedOfferSlot::OnEnabled() {
    // Binding runs once. Later enablings return here, so the conditions are not checked again and
    // the first status connection stays.
    if (_offer != nullptr)
        return;
    _offer = &_offers.GetOffer(_data);
    if (!_offers.AreConditionsMet(*_offer, _purchases)) {
        Deactivate();
        return;
    }
    _statusChanged = _offer->OnStatusChanged.Connect([this](Offer& offer) {
        if (!offer.IsActive())
            Deactivate();
    });
    const PurchaseData* purchase = _offer->PurchaseData();
    if (purchase == nullptr)
        return;
    SetText(_slot.title, purchase->GetShopSlotData().Title());
    SetText(_slot.description, FirstRewardAmount(*purchase));
    SetIcon(_slot.icon, purchase->GetShopSlotData().Icon());
    if (_timeLeft != nullptr) {
        // An offer without a window has no time to count, so its view is hidden and not set up.
        _timeLeft->GetNode().SetActive(_offer->HasAvailabilityWindow());
        if (_offer->HasAvailabilityWindow())
            _timeLeft->Setup(*_offer);
    }
    _purchaseButton.Initialize(*purchase);
}

void UIShopSlotsLayout::OnEnabled() {
    // Counted afresh at each enabling, because OnDisabled drops the connections and slots hidden
    // in between go unheard.
    _hiddenCount = 0;
    for (UIBaseShopSlot* slot : _slots) {
        if (!slot->GetNode().IsActiveSelf())
            ++_hiddenCount;
        _connections += slot->OnDeactivated.Connect([this](UIBaseShopSlot&) {
            ++_hiddenCount;
            Check();
        });
    }
    Check();
}

void UIShopSlotsLayout::Check() {
    // With three slots, one hidden at enabling and two later events make 3 >= 3 and the row goes.
    // A row without slots hides at once, as 0 >= 0.
    if (_hiddenCount >= static_cast<int>(_slots.size()))
        GetNode().SetActive(false);
}

// "Iron Sword Card" has three words and becomes "Iron Sword"; "Sword Card" has two and stays
// whole, since the suffix's own word is counted.
std::string UIDailyDealSlot::ShortenCardTitle(const std::string& title) {
    const std::string suffix = COHORT_A_CARD_SUFFIX;
    // The length test must come first: the sizes are unsigned, and a shorter title would wrap the
    // subtraction.
    if (title.size() < suffix.size() ||
        title.compare(title.size() - suffix.size(), suffix.size(), suffix) != 0)
        return title;
    std::istringstream words(title);
    int count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count >= COHORT_A_SHORTEN_MIN_WORDS ? title.substr(0, title.size() - suffix.size()) : title;
}

void UIDailyDealSlot::Setup(const DailyDeal& deal) {
    const PurchaseData& purchase = *deal.Entry->PurchaseData();
    // Setup runs again for each change of the deals, so the button is initialized only when the
    // purchase is another one.
    if (&purchase != _purchase) {
        _purchase = &purchase;
        _deal.purchaseButton.Initialize(purchase);
    }
    const bool chest = purchase.IsChest();
    const ShopSlotData& look = purchase.GetShopSlotData();
    const Reward* first = !chest && !deal.Rewards.empty() ? deal.Rewards.front().get() : nullptr;

    // A chest takes its look's title even when that is empty; another deal falls back to its first
    // reward's title.
    std::string title = chest || !look.Title().empty() ? look.Title()
                        : first != nullptr             ? first->Title()
                                                       : "";
    if (_cohort.IsCohortA() && deal.Entry->IsCardMaterial())
        title = ShortenCardTitle(title);
    SetText(_slot.title, title);
    SetText(_slot.description, chest              ? std::to_string(purchase.Chest().amount)
                               : first != nullptr ? std::to_string(first->Amount())
                                                  : std::string());
    // The first source that has a picture wins: the look, the closed chest, the first reward. The
    // look's scale applies to whichever it is.
    if (_slot.icon != nullptr) {
        if (!look.Icon().IsEmpty())
            _slot.icon->SetSprite(look.Icon().name);
        else if (chest && purchase.Chest().data.Get() != nullptr)
            _slot.icon->SetSprite(purchase.Chest().data.Get()->ClosedIcon().name);
        else if (first != nullptr)
            _slot.icon->SetSprite(first->Icon().name);
        _slot.icon->GetNode().SetLocalScale(look.IconScale());
    }

    const int discount = deal.Entry->DiscountPercent();
    if (_deal.discountBadge != nullptr)
        _deal.discountBadge->SetActive(_deal.showDiscount && discount > 0 && !deal.IsPurchased);
    // The format is known only at run time, so fmt cannot check it when compiling and throws on a
    // malformed one. A discount of 30 gives "-30%" by default.
    if (discount > 0 && _deal.discountText != nullptr)
        _deal.discountText->SetText(fmt::format(fmt::runtime(_deal.discountFormat), discount));

    _deal.purchaseButton.GetNode().SetActive(!deal.IsPurchased);
    if (_deal.soldOutContainer != nullptr)
        _deal.soldOutContainer->SetActive(deal.IsPurchased);
    // Full alpha is written back too, because a slot sold out earlier may now hold a fresh deal.
    for (Graphic* graphic : _deal.dimmed)
        graphic->SetAlpha(deal.IsPurchased ? SOLD_OUT_ALPHA : 1.0f);
}

void UIDailyDealsSection::OnEnabled() {
    // The two events are kept apart so that a change of time rewrites only the timer text and
    // leaves the slots alone.
    _connections += _deals.OnDealsChanged.Connect([this] { RefreshDeals(); });
    _connections += _deals.OnTimeChanged.Connect([this] { RefreshTimer(); });
    RefreshDeals();
    RefreshTimer();
}

void UIDailyDealsSection::RefreshDeals() {
    const std::vector<DailyDeal>& deals = _deals.Deals();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // Slots and deals pair by index: three deals on four slots hide the fourth, and deals
        // beyond the slots are not shown.
        const bool shown = i < deals.size();
        _slots[i]->GetNode().SetActive(shown);
        if (shown)
            _slots[i]->Setup(deals[i]);
    }
}

void UIDailyDealsSection::RefreshTimer() {
    if (_timerText != nullptr)
        _timerText->SetText(
            fmt::format(fmt::runtime(_timerFormat), ToCooldownString(_deals.TimeUntilRefresh())));
}

}  // namespace quorvane
