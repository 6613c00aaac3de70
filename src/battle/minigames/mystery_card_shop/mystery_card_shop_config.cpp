/*
 * Gathers the cards of the entries that apply to a stage and cohort into one list.
 */
#include "battle/minigames/mystery_card_shop/mystery_card_shop_config.h"

namespace quorvane {

std::vector<const AddBuildingUpgrade*> MysteryCardShopConfig::GetPreferredCardsForStage(
    int stageIndex, bool isCohortB) const {
    std::vector<const AddBuildingUpgrade*> cards;
    for (const StagePreferredCards& entry : _stagePreferredCards) {
        // Entries add up: with entries from stages 0 and 3, stage 2 gets the first and stage 4
        // both.
        if ((entry.CohortBOnly() && !isCohortB) || stageIndex < entry.RequiredStage())
            continue;
        for (const Ref<AddBuildingUpgrade>& card : entry.Cards())
            if (card.Get() != nullptr)
                cards.push_back(card.Get());
    }
    return cards;
}

}  // namespace quorvane
