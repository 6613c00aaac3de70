#pragma once
// The unit card badges: a card still new, and a card that can be levelled now. A change of the card-pack
// cohort changes the cards' level-up tables and materials, so every unlocked card is then watched anew
// under its new price.

#include "meta/cards/collectible_new_alert_system.h"
#include "meta/cards/collectible_upgrade_alert_system.h"
#include "meta/cards/unit_card_system.h"

#include "engine/base/event.h"

namespace quorvane {

class CardPackVariantProvider;

class UnitCardNewAlertSystem final : public BaseCollectibleNewAlertSystem<UnitCardItem, UnitCardItemData> {
  public:
    explicit UnitCardNewAlertSystem(UnitCardSystem& unitCardSystem)
        : BaseCollectibleNewAlertSystem(unitCardSystem) {}
};

class UnitCardUpgradeAlertSystem final
    : public BaseCollectibleUpgradeAlertSystem<UnitCardItem, UnitCardItemData> {
  public:
    UnitCardUpgradeAlertSystem(UnitCardSystem& unitCardSystem, InventorySystem& inventory,
                               CardPackVariantProvider& cardPackVariantProvider)
        : BaseCollectibleUpgradeAlertSystem(unitCardSystem, inventory),
          _cardPackVariantProvider(cardPackVariantProvider) {}

    void Initialize() override;

  private:
    CardPackVariantProvider& _cardPackVariantProvider;
    Connection _variantChanged;
};

}  // namespace quorvane
