/*
 * Hands out the shop's own claim event and builds the list of card names afresh on each call.
 */
#include "battle/minigames/mystery_card_shop/mystery_card_shop_cards.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "defs/upgrades/building_upgrades.h"

namespace quorvane {

MysteryCardShopCards::MysteryCardShopCards(MysteryCardShopSystem& shop) : _shop(shop) {}

Event<int>& MysteryCardShopCards::OnCardClaimed() {
    return _shop.OnCardClaimed;
}

std::vector<std::string> MysteryCardShopCards::GeneratedCards() const {
    std::vector<std::string> names;
    for (const AddBuildingUpgrade* card : _shop.GeneratedCards())
        names.push_back(card != nullptr ? card->Name() : std::string());
    return names;
}

}  // namespace quorvane
