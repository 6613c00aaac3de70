/*
 * Copies the definition's priorities into a list of the unit's own, then picks the holder class by
 * the definition's holder type. The unit must already have its definition, shared unit and enemy
 * repository, since all three are dereferenced here.
 */
#include "battle/units/targeting/unit_target_holder_factory.h"

#include "battle/units/base_unit.h"
#include "battle/units/shared_unit.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "defs/units/unit_data.h"

namespace quorvane {

std::unique_ptr<BaseUnitTargetHolder> UnitTargetHolderFactory::GetTargetHolder(BaseUnit& unit) const {
    const UnitData& data = *unit.Data();
    StatValue& agroRange = unit.SharedUnit()->UnitStats().GetFinalStat(UnitStatType::AGRO_RANGE, 1);
    std::vector<const UnitData*> order;
    for (const auto& priority : data.TargetPriorityOrder())
        order.push_back(priority.Get());
    // The holder owns this copy, so priorities added during the fight change neither the
    // definition nor other units of it.
    UnitPriorityOrder priorities(std::move(order));
    UnitRepository& enemies = *unit.EnemyRepository();
    switch (data.TargetHolderType()) {
        case TargetHolderType::DEFAULT_RANGE:
            return std::make_unique<RangeUnitTargetHolder>(unit, enemies, agroRange, std::move(priorities));
        case TargetHolderType::AVOID_PASSIVE:
            return std::make_unique<AvoidPassiveMeleeTargetHolder>(unit, enemies, agroRange,
                                                                   std::move(priorities));
        // Leaves the switch for the shared return below, which also catches a type without a case.
        case TargetHolderType::DEFAULT_MELEE:
            break;
    }
    return std::make_unique<MeleeUnitTargetHolder>(unit, enemies, agroRange, std::move(priorities));
}

}  // namespace quorvane
