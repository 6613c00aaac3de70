/*
 * Listens to the shop's claim event from construction on and turns each claimed slot into a
 * tracked wave step.
 */
#include "battle/minigames/mystery_card_shop/mystery_card_shop_mission_steps.h"

#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "battle/run/run_mission_steps.h"
#include "defs/upgrades/building_upgrades.h"

#include <nlohmann/json.hpp>

namespace quorvane {

MysteryCardShopMissionSteps::MysteryCardShopMissionSteps(MysteryCardShopSystem& shop,
                                                         RunMissionSteps& missionSteps)
    : _shop(shop), _missionSteps(missionSteps) {
    _connections += _shop.OnCardClaimed.Connect([this](int index) { OnCardClaimed(index); });
}

void MysteryCardShopMissionSteps::OnCardClaimed(int index) {
    // The index is not checked here: ClaimPurchasedCards raises the event only for slots holding a
    // card, and the visit's cards must still stand while listeners run.
    const AddBuildingUpgrade* card = _shop.GeneratedCards()[static_cast<std::size_t>(index)];
    Json data = {{"cards_data", {{"card_picked", card->Name()}, {"card_suggested", Json::array()}}}};
    _missionSteps.TrackWaveStep("mystery_card", &data);
}

}  // namespace quorvane
