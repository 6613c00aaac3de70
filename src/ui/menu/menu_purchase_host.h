#pragma once
// What the menu's purchases ask of the menu: holding its event queue while a purchase's reward overlay
// is up, the player's card-pack cohort and the packs a chest's video opens for it, and opening a chest
// that was paid for, through the menu's navigation.

#include "meta/economy/purchase_host.h"

namespace quorvane {

class CardPackVariantProvider;
class DailyDealsSystem;
class EventQueueSystem;
class UIMenuSceneNavigation;
class UnitCardCohortConfig;

class MenuPurchaseHost final : public PurchaseHost {
  public:
    MenuPurchaseHost(EventQueueSystem& eventQueueSystem, CardPackVariantProvider& cardPackVariantProvider,
                     const UnitCardCohortConfig& cohortConfig, UIMenuSceneNavigation& navigation,
                     DailyDealsSystem& dailyDeals)
        : _navigation(navigation),
          _eventQueueSystem(eventQueueSystem),
          _cardPackVariantProvider(cardPackVariantProvider),
          _cohortConfig(cohortConfig),
          _dailyDeals(dailyDeals) {}

    void OpenChest(const ChestPurchaseHolder& holder) override;
    void PauseMenuQueue() override;
    void ResumeMenuQueue() override;
    bool IsCardPackCohortA() const override;
    std::optional<int> AdsCardPackAmount(const ChestData& chest) const override;
    std::optional<Rewards> DailyDealRewards(const PurchaseData& purchase) const override;

  private:
    UIMenuSceneNavigation& _navigation;
    EventQueueSystem& _eventQueueSystem;
    CardPackVariantProvider& _cardPackVariantProvider;
    const UnitCardCohortConfig& _cohortConfig;
    DailyDealsSystem& _dailyDeals;
};

}  // namespace quorvane
