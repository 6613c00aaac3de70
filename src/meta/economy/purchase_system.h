#pragma once
// Completes the menu's purchases. It makes one provider per purchase guid, registers the provider's
// cooldown slots, and when a provider has taken the payment it starts a cooldown slot, counts the
// purchase, and grants its rewards through the one grant path or opens its chest through the host.
//
// The menu's event queue is held only while a reward overlay that this purchase opens is up; a chest
// purchase opens no overlay, so it never holds the queue, whatever its display mode says.

#include "defs/items/purchase_data.h"
#include "meta/economy/purchase_host.h"
#include "meta/economy/purchase_provider.h"

#include "engine/base/ordered_map.h"

#include <memory>
#include <string>

namespace quorvane {

class CooldownSystem;
class EconomyAnalytics;
class InventorySystem;
class PurchaseCountsTracker;
class PurchaseHost;
class RewardSystem;
class RewardedVideo;
class SkipItSystem;

// Chooses the provider by the price type: RV and anything unknown pay by video.
class PurchaseProviderFactory {
  public:
    PurchaseProviderFactory(InventorySystem& inventory, const PurchaseButtonConfig& button,
                            RewardedVideo& video, SkipItSystem& skipIt)
        : _inventory(inventory), _button(button), _video(video), _skipIt(skipIt) {}

    std::unique_ptr<BasePurchaseProvider> Create(const PurchaseData& purchase, PurchaseSystem& system) const;

  private:
    InventorySystem& _inventory;
    const PurchaseButtonConfig& _button;
    RewardedVideo& _video;
    SkipItSystem& _skipIt;
};

class PurchaseSystem {
  public:
    PurchaseSystem(const PurchaseCollection& purchases, CooldownSystem& cooldowns,
                   const PurchaseProviderFactory& factory, RewardSystem& rewards, EconomyAnalytics& analytics,
                   PurchaseCountsTracker& counts, PurchaseHost& host);
    PurchaseSystem(const PurchaseSystem&) = delete;
    PurchaseSystem& operator=(const PurchaseSystem&) = delete;
    ~PurchaseSystem();

    // Prepares every purchase of the collection, in order.
    void Initialize();
    // Made on first request; a running countdown of a slot's name activates the slot at once.
    BasePurchaseProvider& GetPurchaseProvider(const PurchaseData& purchase);
    void CompletePurchase(BasePurchaseProvider& provider);
    // Today's daily deal for the purchase when one is offered, else its own rewards.
    Rewards GetRewards(const PurchaseData& purchase) const;
    // Takes every slot off the cooldown system; the countdowns go on.
    void Dispose();

  private:
    ChestPurchaseHolder ChestFor(const PurchaseData& purchase, std::optional<EconomyEvent> event) const;

    const PurchaseCollection& _purchases;
    CooldownSystem& _cooldowns;
    const PurchaseProviderFactory& _factory;
    RewardSystem& _rewards;
    EconomyAnalytics& _analytics;
    PurchaseCountsTracker& _counts;
    PurchaseHost& _host;
    OrderedMap<std::string, std::unique_ptr<BasePurchaseProvider>> _providers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace quorvane
