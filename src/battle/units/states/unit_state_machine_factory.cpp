/*
 * Picks the machine by side and, for player units, by the type in their definition, so a player
 * unit needs its Data set before this call.
 */
#include "battle/units/states/unit_state_machine_factory.h"

#include "battle/units/base_unit.h"
#include "battle/units/states/unit_state_machines.h"
#include "defs/units/unit_data.h"

namespace quorvane {

std::unique_ptr<BaseUnitStateMachine> UnitStateMachineFactory::GetUnitStateMachine(BaseUnit& unit,
                                                                                   UnitType unitType) {
    switch (unitType) {
        case UnitType::PLAYER:
            if (unit.Data()->StateMachineType() == UnitStateMachineType::JUNGLE_PROTECTOR)
                return std::make_unique<JungleProtectorStateMachine>(unit);
            return std::make_unique<PlayerStateMachine>(unit);
        case UnitType::ENEMY:
            return std::make_unique<EnemyStateMachine>(unit, _buildingTargetRepository, _castle);
    }
    // A side outside the two cases gets null instead of a default machine.
    return nullptr;
}

}  // namespace quorvane
