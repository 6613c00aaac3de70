/*
 * Two trackers switch offers off while the menu runs, one on changes of item amounts, the other on
 * hero unlocks. Each Initialize groups the configured offers by the item or hero that disables
 * them and makes one subscription per group. Nothing is tested at that moment, so an item already
 * owned takes effect only at its next amount change. The handlers own or share their lists, which
 * therefore last until Dispose.
 */
#include "meta/offers/offer_condition_trackers.h"

#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/offers/offer_system.h"

#include <algorithm>
#include <map>
#include <memory>

namespace quorvane {
namespace {

// Callers pick the active offers before the first SetActive, so the choice cannot be altered by
// what an earlier call sets off.
void Deactivate(const std::vector<Offer*>& offers) {
    for (Offer* offer : offers)
        offer->SetActive(false);
}

}  // namespace

// Dispose comes first so that a repeated start does not subscribe twice.
void OfferInventoryConditionTracker::Initialize() {
    Dispose();
    std::map<InventoryItem*, std::vector<Offer*>> byItem;
    // The map is sorted by pointer value, so this list keeps the items in the order of the
    // configuration for subscribing.
    std::vector<InventoryItem*> order;
    for (const Ref<OfferData>& data : _config.Items()) {
        if (data.Get() == nullptr || !data.Get()->HasInventoryItemCondition())
            continue;
        InventoryItem* item = _inventory.GetItem(data.Get()->DisabledByInventoryItem()->Guid());
        if (item == nullptr)
            continue;
        // Has to come before the operator[] below, which creates the entry and would make every
        // item look known.
        if (!byItem.contains(item))
            order.push_back(item);
        byItem[item].push_back(&_offers.GetOffer(*data.Get()));
    }
    for (InventoryItem* item : order)
        _connections += item->OnAmountChanged.Connect([offers = byItem[item]](InventoryItem& changed) {
            // Any change that leaves some of the item counts, even a decrease from 5 to 3; a drop
            // to 0 does nothing.
            if (changed.Amount() <= 0)
                return;
            std::vector<Offer*> active;
            for (Offer* offer : offers)
                if (offer->IsActive())
                    active.push_back(offer);
            Deactivate(active);
        });
}

void OfferHeroUnlockConditionTracker::Initialize() {
    Dispose();
    struct Tracked {
        const HeroItemData* hero;
        std::vector<Offer*> offers;
    };
    // Shared by all the handlers, because each one looks through every tracked hero and the list
    // must outlive this call.
    auto tracked = std::make_shared<std::vector<Tracked>>();
    for (const Ref<OfferData>& data : _config.Items()) {
        const HeroItemData* hero = data.Get() != nullptr ? data.Get()->DisabledByHeroUnlock() : nullptr;
        if (hero == nullptr || _progress.OnHeroUnlockedChanged(*hero) == nullptr)
            continue;
        auto entry = std::find_if(tracked->begin(), tracked->end(),
                                  [hero](const Tracked& existing) { return existing.hero == hero; });
        if (entry == tracked->end()) {
            tracked->push_back({hero, {}});
            // push_back may move the elements, so the iterator is taken anew.
            entry = tracked->end() - 1;
        }
        entry->offers.push_back(&_offers.GetOffer(*data.Get()));
    }
    for (const Tracked& entry : *tracked)
        _connections += _progress.OnHeroUnlockedChanged(*entry.hero)->Connect([this, tracked] {
            // The event does not say which hero changed. If hero A was unlocked earlier and its
            // offer is active again, the unlocking of hero B switches off the offers of both.
            std::vector<Offer*> active;
            for (const Tracked& each : *tracked)
                if (_progress.IsHeroUnlocked(*each.hero))
                    for (Offer* offer : each.offers)
                        if (offer->IsActive())
                            active.push_back(offer);
            Deactivate(active);
        });
}

}  // namespace quorvane
