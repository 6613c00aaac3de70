#pragma once
// What the menu's not-enough-coins popup asks of the menu: the shop, opened at the section that sells
// coins while the shop's feature is unlocked, and the monetisation analytics. It also keeps the popup's
// coins-for-gems exchange, so the popup and everything it needs live and go with the menu scene.

#include "engine/scene/component.h"
#include "meta/economy/coins_for_gems.h"
#include "ui/rewards/ui_not_enough_coins_popup.h"

namespace quorvane {

class FeatureItem;
class RectTransform;
class UIMenuSceneNavigation;
class VantorAnalyticsEvents;

class MenuNotEnoughCoins : public Component, public INotEnoughCoinsActions {
  public:
    MenuNotEnoughCoins(InventorySystem& inventory, RewardSystem& rewards, const InventoryItemData* coins,
                       const InventoryItemData* gems, UIMenuSceneNavigation& navigation,
                       VantorAnalyticsEvents& analytics, const FeatureItem* shopFeature)
        : _exchange(inventory, rewards, coins, gems),
          _navigation(navigation),
          _analytics(analytics),
          _shopFeature(shopFeature) {}

    CoinsForGems& Exchange() { return _exchange; }
    // The shop's section to open at; the shop page is built after the screens that use the popup.
    void SetShopTarget(RectTransform* target) { _shopTarget = target; }

    void OpenShop() override;
    bool CanOpenShop() const override;
    void TrackMonetisationImpression(const std::string& interfaceName) override;
    void TrackMonetisationClick(const std::string& interfaceName, const std::string& type) override;

  private:
    CoinsForGems _exchange;
    UIMenuSceneNavigation& _navigation;
    VantorAnalyticsEvents& _analytics;
    const FeatureItem* _shopFeature;
    RectTransform* _shopTarget = nullptr;
};

}  // namespace quorvane
