/*
 * Ties the upgrade alerts to the card-pack variant: after the base set-up, each variant change
 * refreshes the price subscriptions.
 */
#include "meta/cards/unit_card_alert_systems.h"

#include "core/remote_config/card_pack_variant.h"

namespace quorvane {

void UnitCardUpgradeAlertSystem::Initialize() {
    BaseCollectibleUpgradeAlertSystem::Initialize();
    _variantChanged =
        _cardPackVariantProvider.OnVariantChanged.Connect([this] { RefreshPriceSubscriptions(); });
}

}  // namespace quorvane
