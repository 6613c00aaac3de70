#pragma once
// What the menu's purchases ask of the menu: holding its event queue while a purchase's reward overlay
// is up, the player's card-pack cohort, and opening a chest that was paid for. The menu has no chest
// opening yet; a paid chest is reported in the log and nothing opens, so content sells none so far.

#include "meta/economy/purchase_host.h"

namespace quorvane {

class CardPackVariantProvider;
class EventQueueSystem;

class MenuPurchaseHost final : public PurchaseHost {
  public:
    MenuPurchaseHost(EventQueueSystem& eventQueueSystem, CardPackVariantProvider& cardPackVariantProvider)
        : _eventQueueSystem(eventQueueSystem), _cardPackVariantProvider(cardPackVariantProvider) {}

    void OpenChest(const ChestPurchaseHolder& holder) override;
    void PauseMenuQueue() override;
    void ResumeMenuQueue() override;
    bool IsCardPackCohortA() const override;

  private:
    EventQueueSystem& _eventQueueSystem;
    CardPackVariantProvider& _cardPackVariantProvider;
};

}  // namespace quorvane
