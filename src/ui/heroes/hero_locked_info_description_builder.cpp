/*
 * Picks one sentence by the hero's unlock type, fills in the days, items or stage it asks for, and
 * pairs it with the fixed title.
 */
#include "ui/heroes/hero_locked_info_description_builder.h"

#include "defs/cards/hero_config.h"
#include "meta/cards/hero_item.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"

#include <fmt/format.h>

namespace quorvane {

std::pair<std::string, std::string> HeroLockedInfoDescriptionBuilder::Build(const HeroItem& heroItem) const {
    const HeroItemData& data = heroItem.Data();
    std::string description;
    switch (data.UnlockType()) {
        case CollectibleUnlockType::DAILY_REWARD:
            description =
                fmt::format("Collect Daily Rewards {} Days in a row", data.DailyRewardDayRequirement());
            break;
        case CollectibleUnlockType::INVENTORY_ITEM_AMOUNT: {
            const InventoryItemData* item = data.UnlockInventoryItem();
            const std::string* format =
                item == nullptr ? nullptr : _heroConfig.GetUnlockItemDescriptionFormat(*item);
            const InventoryItem* held = item == nullptr ? nullptr : _inventorySystem.GetItem(item->Guid());
            // Content must give every unlock item its text; a gap still says what is needed.
            const std::string shown = format != nullptr ? *format : "Collect {0}/{1}";
            // Argument 0 is the amount held and 1 the amount needed, so 3 of 10 reads "Collect
            // 3/10" in the fallback text. An item the inventory does not return counts as 0. The
            // text is known only at run time, so a configured one must be valid fmt syntax for
            // these two arguments.
            description = fmt::format(fmt::runtime(shown), held != nullptr ? held->Amount() : 0,
                                      data.UnlockInventoryItemAmount());
            break;
        }
        case CollectibleUnlockType::STAGE_INDEX:
            description = fmt::format("Complete Stage {}", data.StageRequirement());
            break;
        // Every other unlock type ends up here, so a new type needs its own case to get its own
        // text.
        default:
            description = "Purchase Shaman Offer";
            break;
    }
    return {TITLE, description};
}

}  // namespace quorvane
