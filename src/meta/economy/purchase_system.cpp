/*
 * Creates one provider per purchase guid, registers its slots with the cooldown system, and
 * finishes purchases once they are paid. A provider calls CompletePurchase after taking payment;
 * that pauses the menu queue if an overlay is due, starts a cooldown, counts the purchase, and
 * then opens the chest or claims the rewards. Dispose takes the slots out of the cooldown system
 * again.
 */
#include "meta/economy/purchase_system.h"

#include "meta/economy/cooldown_listener.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/purchase_counts_tracker.h"
#include "meta/economy/purchase_host.h"
#include "meta/economy/purchase_providers.h"
#include "meta/economy/reward_system.h"

namespace quorvane {

std::unique_ptr<BasePurchaseProvider> PurchaseProviderFactory::Create(const PurchaseData& purchase,
                                                                      PurchaseSystem& system) const {
    std::unique_ptr<BasePurchaseProvider> provider;
    switch (purchase.GetPriceType()) {
        case PriceType::FREE:
            provider = std::make_unique<FreePurchaseProvider>(system, _button);
            break;
        case PriceType::CURRENCY:
            provider = std::make_unique<CurrencyPurchaseProvider>(system, _inventory, _button);
            break;
        // Every price type other than free and currency is handled as a rewarded video.
        default:
            provider = std::make_unique<RewardedVideoPurchaseProvider>(system, _video, _button, _skipIt);
            break;
    }
    // Has to happen before the provider is handed out, because the slots that the purchase system
    // registers are created here.
    provider->Initialize(purchase);
    return provider;
}

PurchaseSystem::PurchaseSystem(const PurchaseCollection& purchases, CooldownSystem& cooldowns,
                               const PurchaseProviderFactory& factory, RewardSystem& rewards,
                               EconomyAnalytics& analytics, PurchaseCountsTracker& counts, PurchaseHost& host)
    : _purchases(purchases),
      _cooldowns(cooldowns),
      _factory(factory),
      _rewards(rewards),
      _analytics(analytics),
      _counts(counts),
      _host(host) {}

PurchaseSystem::~PurchaseSystem() {
    // The providers are members and still exist while this body runs, so their slots can be
    // unregistered before they are destroyed.
    Dispose();
}

void PurchaseSystem::Initialize() {
    // Creating the providers up front lets their slots follow the cooldowns before anyone asks for
    // the purchase.
    for (const auto& purchase : _purchases.Items())
        if (purchase)
            GetPurchaseProvider(*purchase);
}

BasePurchaseProvider& PurchaseSystem::GetPurchaseProvider(const PurchaseData& purchase) {
    const auto found = _providers.find(purchase.Guid());
    // The map owns the provider through a pointer, so the reference stays valid when more
    // purchases are added.
    if (found != _providers.end())
        return *found->second;
    BasePurchaseProvider& provider =
        *_providers.emplace(purchase.Guid(), _factory.Create(purchase, *this)).first->second;
    for (const auto& slot : provider.CooldownSlots())
        _cooldowns.AddListener(*slot);
    return provider;
}

void PurchaseSystem::CompletePurchase(BasePurchaseProvider& provider) {
    const PurchaseData& purchase = provider.GetPurchaseData();
    const RewardDisplayMode mode = purchase.RewardDisplayMode();
    const bool opensOverlay = purchase.IsInventoryItem() && (mode == RewardDisplayMode::OVERLAY ||
                                                             mode == RewardDisplayMode::OVERLAY_SPECIAL);
    // Stays empty when no overlay opens, so the queue is resumed only if it was paused here.
    RewardPresenter::OnClaimed resume;
    if (opensOverlay) {
        _host.PauseMenuQueue();
        // The claim may come after this system is gone; the weak pointer keeps the callback from
        // using it then.
        std::weak_ptr<bool> alive = _alive;
        resume = [this, alive] {
            if (!alive.expired())
                _host.ResumeMenuQueue();
        };
    }

    if (purchase.HasCooldown()) {
        // Picks the slot by its present state, so the index must be taken before AddCooldown. With
        // slot 0 running, the countdown goes to the one named guid_1.
        const int slot = provider.GetNextAvailableSlotIndex();
        // With every slot busy the purchase still completes, without a cooldown.
        if (slot >= 0)
            _cooldowns.AddCooldown(
                provider.CooldownSlots()[static_cast<std::size_t>(slot)]->GetCooldownGuid(),
                purchase.CooldownTime());
    }

    // Counted before the chest opens or the rewards are claimed, so code that runs during either
    // reads the new count.
    _counts.RegisterPurchase(purchase);

    std::optional<EconomyEvent> event;
    // A free purchase or a watched video has no spent price and leaves the event empty.
    if (std::optional<Price> spent = provider.GetSpentPrice())
        event = EconomyEvent{purchase.PurchaseName(), _analytics.CurrentLocation(), std::move(*spent)};

    if (purchase.IsChest())
        _host.OpenChest(ChestFor(purchase, std::move(event)));
    else
        _rewards.ClaimReward(GetRewards(purchase), mode, event, std::move(resume));
}

ChestPurchaseHolder PurchaseSystem::ChestFor(const PurchaseData& purchase,
                                             std::optional<EconomyEvent> event) const {
    const ChestDataAmount& chest = purchase.Chest();
    ChestPurchaseHolder holder{chest.data.Get(), chest.amount, std::move(event)};
    // Compares addresses, not guids: the cohort amount applies only if this is the very object the
    // chest names as its ads purchase. Without a configured amount the chest's own stays.
    if (holder.chest != nullptr && _host.IsCardPackCohortA() && holder.chest->AdsPurchase() == &purchase) {
        if (const std::optional<int> amount = _host.AdsCardPackAmount(*holder.chest))
            holder.amount = *amount;
    }
    return holder;
}

Rewards PurchaseSystem::GetRewards(const PurchaseData& purchase) const {
    // A daily deal replaces the purchase's own rewards entirely; the two are not added together.
    if (std::optional<Rewards> deal = _host.DailyDealRewards(purchase))
        return std::move(*deal);
    return purchase.GetRewards();
}

void PurchaseSystem::Dispose() {
    // The slots belong to the providers, while the cooldown system was given references to them,
    // so they must be removed before the providers go.
    for (const auto& [guid, provider] : _providers)
        for (const auto& slot : provider->CooldownSlots())
            _cooldowns.RemoveListener(*slot);
}

}  // namespace quorvane
