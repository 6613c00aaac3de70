#pragma once
// The menu's watchers of the conditions that disable offers at once: owning an item, a hero unlocked. They
// only deactivate; an offer becomes active again only through a status refresh. An offer whose item or
// hero the catalogue or collection lacks is not tracked.

#include "engine/base/event.h"

#include <vector>

namespace quorvane {

class InventorySystem;
class Offer;
class OfferProgress;
class OfferSystem;
class OffersConfig;

class OfferInventoryConditionTracker {
  public:
    OfferInventoryConditionTracker(OfferSystem& offers, const OffersConfig& config,
                                   InventorySystem& inventory)
        : _offers(offers), _config(config), _inventory(inventory) {}
    void Initialize();
    void Dispose() { _connections.Clear(); }

  private:
    OfferSystem& _offers;
    const OffersConfig& _config;
    InventorySystem& _inventory;
    Connections _connections;
};

class OfferHeroUnlockConditionTracker {
  public:
    OfferHeroUnlockConditionTracker(OfferSystem& offers, const OffersConfig& config, OfferProgress& progress)
        : _offers(offers), _config(config), _progress(progress) {}
    void Initialize();
    void Dispose() { _connections.Clear(); }

  private:
    OfferSystem& _offers;
    const OffersConfig& _config;
    OfferProgress& _progress;
    Connections _connections;
};

}  // namespace quorvane
