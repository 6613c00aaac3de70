/*
 * Carries out the popup's requests: the shop through the navigation, impressions and clicks
 * through the analytics.
 */
#include "ui/menu/menu_not_enough_coins.h"

#include "core/analytics/vantor_analytics_events.h"
#include "meta/features/feature_item.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

// Checks the lock itself, so a call while the shop is locked does nothing.
void MenuNotEnoughCoins::OpenShop() {
    if (CanOpenShop())
        _navigation.OpenShopPanel(_shopTarget, true);
}

// A null feature counts as locked.
bool MenuNotEnoughCoins::CanOpenShop() const {
    return _shopFeature != nullptr && _shopFeature->IsUnlocked();
}

void MenuNotEnoughCoins::TrackMonetisationImpression(const std::string& interfaceName) {
    _analytics.TrackMonetisationImpression(interfaceName);
}

void MenuNotEnoughCoins::TrackMonetisationClick(const std::string& interfaceName, const std::string& type) {
    _analytics.TrackMonetisationClick(interfaceName, type);
}

}  // namespace quorvane
