#pragma once
// An authored special offer: a purchase that shows only while its conditions hold, on an optional
// availability window that starts when it first qualifies, popping up at menu starts by its persistence
// rule and its trigger.

#include "core/values/time_data.h"
#include "defs/cards/hero_item_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "engine/content/ref.h"
#include "meta/event_queue/queue_event.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

// NONE pops up only on first eligibility; GAME_LAUNCH at the first menu visit of the application session;
// AFTER_INTERSTITIALS after enough interstitials, at a visit where one was displayed.
enum class OfferTriggerType : std::int32_t { NONE = 0, GAME_LAUNCH = 1, AFTER_INTERSTITIALS = 2 };
BOOST_DESCRIBE_ENUM(OfferTriggerType, NONE, GAME_LAUNCH, AFTER_INTERSTITIALS)

// ONCE pops up only while never shown; CONTINIOUS always. The spelling is the saved data's.
enum class OfferPersistence : std::int32_t { ONCE = 0, CONTINIOUS = 1 };
BOOST_DESCRIBE_ENUM(OfferPersistence, ONCE, CONTINIOUS)

class OfferData {
  public:
    const std::string& Guid() const { return _guid; }
    const quorvane::PurchaseData* PurchaseData() const { return _purchaseData.Get(); }
    OfferTriggerType TriggerType() const { return _triggerType; }
    int RequiredInterstitials() const { return _requiredInterstitials; }
    bool ShowOnFirstEligibility() const { return _showOnFirstEligibility; }
    OfferPersistence Persistence() const { return _persistence; }
    // 1-based stage number, 1-based player level, whole days.
    int MinStage() const { return _minStage; }
    int MinPlayerLevel() const { return _minPlayerLevel; }
    int MinDaysSinceInstall() const { return _minDaysSinceInstall; }
    const InventoryItemData* DisabledByInventoryItem() const { return _disabledByInventoryItem.Get(); }
    const HeroItemData* DisabledByHeroUnlock() const { return _disabledByHeroUnlock.Get(); }
    const std::vector<Ref<quorvane::PurchaseData>>& AnyRequiredPurchasedProduct() const {
        return _anyRequiredPurchasedProduct;
    }
    const std::vector<Ref<quorvane::PurchaseData>>& DisabledByAnyPurchasedProduct() const {
        return _disabledByAnyPurchasedProduct;
    }
    EventPriority Priority() const { return _priority; }

    bool HasAvailabilityWindow() const { return _availabilityDuration.TotalSeconds() > 0; }
    TimeSpan AvailabilityDuration() const { return _availabilityDuration.ToTimeSpan(); }
    bool HasInventoryItemCondition() const { return DisabledByInventoryItem() != nullptr; }
    bool HasHeroUnlockCondition() const { return DisabledByHeroUnlock() != nullptr; }
    bool HasRequiredPurchasedProductCondition() const { return !_anyRequiredPurchasedProduct.empty(); }
    bool IsTriggerNone() const { return _triggerType == OfferTriggerType::NONE; }
    bool IsAfterInterstitials() const { return _triggerType == OfferTriggerType::AFTER_INTERSTITIALS; }

  private:
    std::string _guid;
    Ref<quorvane::PurchaseData> _purchaseData;
    OfferTriggerType _triggerType = OfferTriggerType::NONE;
    int _requiredInterstitials = 0;
    bool _showOnFirstEligibility = false;
    OfferPersistence _persistence = OfferPersistence::ONCE;
    TimeData _availabilityDuration;
    int _minStage = 1;
    int _minPlayerLevel = 1;
    int _minDaysSinceInstall = 0;
    Ref<InventoryItemData> _disabledByInventoryItem;
    Ref<HeroItemData> _disabledByHeroUnlock;
    std::vector<Ref<quorvane::PurchaseData>> _anyRequiredPurchasedProduct;
    std::vector<Ref<quorvane::PurchaseData>> _disabledByAnyPurchasedProduct;
    EventPriority _priority = EventPriority::Normal;
    BOOST_DESCRIBE_CLASS(OfferData, (), (), (),
                         (_guid, _purchaseData, _triggerType, _requiredInterstitials, _showOnFirstEligibility,
                          _persistence, _availabilityDuration, _minStage, _minPlayerLevel,
                          _minDaysSinceInstall, _disabledByInventoryItem, _disabledByHeroUnlock,
                          _anyRequiredPurchasedProduct, _disabledByAnyPurchasedProduct, _priority))
};

// Every offer, in the order they are evaluated and queued.
class OffersConfig {
  public:
    const std::vector<Ref<OfferData>>& Items() const { return _items; }

  private:
    std::string _guid;
    std::vector<Ref<OfferData>> _items;
    BOOST_DESCRIBE_CLASS(OffersConfig, (), (), (), (_guid, _items))
};

// The folders "shop/offers" and "shop/offers_configs".
void RegisterOffersKinds(KindRegistry& kinds);

}  // namespace quorvane
