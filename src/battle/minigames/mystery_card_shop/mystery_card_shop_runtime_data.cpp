/*
 * Takes over the saved progress through the first-time cards.
 */
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"

#include "engine/base/log.h"

namespace quorvane {

void MysteryCardShopRuntimeData::SetupData(std::int32_t value) {
    // A saved -1 is a normal finished sequence and passes silently; -5 is logged and stored as -1.
    if (value < -1) {
        log::Error(
            "[MysteryCardShopRuntimeData] The save's first-time card index {} is below -1; the "
            "first-time cards count as handed out",
            value);
        value = -1;
    }
    _predefinedCardsUsed = value;
}

}  // namespace quorvane
