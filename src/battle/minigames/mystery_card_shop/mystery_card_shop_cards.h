#pragma once
// The battle report's view of the mystery card shop: each bought card as it is applied ("mystery_card"),
// by its index among the cards the shop offered, and the names of those cards.

#include "core/analytics/battle_progress.h"

namespace quorvane {

class MysteryCardShopSystem;

class MysteryCardShopCards final : public IMysteryCardShop {
  public:
    explicit MysteryCardShopCards(MysteryCardShopSystem& shop);
    MysteryCardShopCards(const MysteryCardShopCards&) = delete;
    MysteryCardShopCards& operator=(const MysteryCardShopCards&) = delete;

    Event<int>& OnCardClaimed() override;
    std::vector<std::string> GeneratedCards() const override;

  private:
    MysteryCardShopSystem& _shop;
};

}  // namespace quorvane
