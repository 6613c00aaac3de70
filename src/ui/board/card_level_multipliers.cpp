/*
 * Looks up the unit card that holds a building card and resolves its multipliers at its current
 * level.
 */
#include "ui/board/card_level_multipliers.h"

#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"

namespace quorvane {

std::optional<UnitStatMultipliers> CardLevelMultipliers(const UnitCardSystem* unitCardSystem,
                                                        const AddBuildingUpgrade& card) {
    if (unitCardSystem == nullptr)
        return std::nullopt;
    // No unit card gives an empty result, not neutral multipliers, so callers must check before
    // reading it.
    const UnitCardItem* unitCard = unitCardSystem->GetItemByUpgrade(card);
    if (unitCard == nullptr)
        return std::nullopt;
    return unitCardSystem->ProgressionResolver().GetUnitMultipliers(unitCard->Data(), unitCard->Level());
}

}  // namespace quorvane
