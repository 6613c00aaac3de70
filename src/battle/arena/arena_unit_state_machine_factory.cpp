/*
 * Picks the state machine that drives a new arena unit, going by the collider's layer and not by
 * the side passed in. An opponent unit is aimed at _playerBoard and a player unit at
 * _opponentBoard, so each machine gets the board it must attack. The board pointers are read when
 * a machine is made, so a board set later does not reach machines that already exist.
 */
#include "battle/arena/arena_unit_state_machine_factory.h"

#include "battle/arena/arena_layer_helper.h"
#include "battle/arena/arena_unit_state_machines.h"
#include "battle/units/base_unit.h"
#include "defs/units/unit_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace quorvane {

UnitType ArenaUnitStateMachineFactory::GetSideFromLayer(int layer) const {
    return ArenaLayerHelper::GetSideFromLayer(_layers, layer);
}

std::unique_ptr<BaseUnitStateMachine> ArenaUnitStateMachineFactory::GetUnitStateMachine(
    BaseUnit& unit, UnitType /*unitType*/) {
    // A unit without a collider has no layer to read and counts as the player's.
    const Collider* collider = unit.GetNode().GetComponent<Collider>();
    const UnitType side = collider != nullptr ? GetSideFromLayer(collider->Layer()) : UnitType::PLAYER;
    // This test comes before the protector's, so an opposing unit whose data says JUNGLE_PROTECTOR
    // gets the common machine and no shield.
    if (side == UnitType::ENEMY)
        return std::make_unique<ArenaUnitStateMachine>(unit, _playerBoard.buildings, _playerBoard.castle);
    if (unit.Data() != nullptr && unit.Data()->StateMachineType() == UnitStateMachineType::JUNGLE_PROTECTOR)
        return std::make_unique<ArenaJungleProtectorStateMachine>(unit, _opponentBoard.castle,
                                                                  _opponentBoard.unitCount);
    return std::make_unique<ArenaUnitStateMachine>(unit, _opponentBoard.buildings, _opponentBoard.castle);
}

}  // namespace quorvane
