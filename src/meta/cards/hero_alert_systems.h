#pragma once
// The hero badges: a hero still new, a hero that can be levelled now, and a free slot that an unlocked
// hero could fill. The selection alert also marks which heroes the hero list offers for a free slot.

#include "meta/cards/collectible_new_alert_system.h"
#include "meta/cards/collectible_upgrade_alert_system.h"
#include "meta/cards/hero_system.h"

#include "engine/base/event.h"

namespace quorvane {

class HeroNewAlertSystem final : public BaseCollectibleNewAlertSystem<HeroItem, HeroItemData> {
  public:
    explicit HeroNewAlertSystem(HeroSystem& heroSystem) : BaseCollectibleNewAlertSystem(heroSystem) {}
};

class HeroUpgradeAlertSystem final : public BaseCollectibleUpgradeAlertSystem<HeroItem, HeroItemData> {
  public:
    HeroUpgradeAlertSystem(HeroSystem& heroSystem, InventorySystem& inventory)
        : BaseCollectibleUpgradeAlertSystem(heroSystem, inventory) {}
};

class HeroSelectionAlertSystem final {
  public:
    HeroSelectionAlertSystem(const HeroConfig& heroConfig, HeroSystem& heroSystem)
        : _heroConfig(heroConfig), _heroSystem(heroSystem) {}

    void Initialize();
    void Dispose() { _connections = {}; }

    bool AlertSelection() const { return _alertSelection; }
    Event<> OnAlertSelectionChanged;

  private:
    void UpdateAlertSelectionStatus();

    const HeroConfig& _heroConfig;
    HeroSystem& _heroSystem;
    bool _alertSelection = false;
    Connections _connections;
};

}  // namespace quorvane
