#pragma once
// Gives each arena unit its behaviour, reading its side from its layer: the opponent's units march on the
// player's board and castle, the player's on the opponent's. The opponent's board is made after the
// factory, so it is handed over once it exists.

#include "battle/units/states/unit_state_machine_factory.h"

namespace quorvane {

class IBuildingTargets;
class IDamageable;
class PhysicsLayers;
class UnitCountTracker;

// One side's board as the other side's units see it.
struct ArenaOpposingBoard {
    IBuildingTargets* buildings = nullptr;
    IDamageable* castle = nullptr;
    const UnitCountTracker* unitCount = nullptr;
};

class ArenaUnitStateMachineFactory final : public UnitStateMachineFactory {
  public:
    ArenaUnitStateMachineFactory(const PhysicsLayers& layers, ArenaOpposingBoard playerBoard)
        : _layers(layers), _playerBoard(playerBoard) {}

    void SetPlayerBoard(ArenaOpposingBoard playerBoard) { _playerBoard = playerBoard; }
    void SetOpponentBoard(ArenaOpposingBoard opponentBoard) { _opponentBoard = opponentBoard; }

    // The side stands in the unit's layer; the side passed in is not read.
    std::unique_ptr<BaseUnitStateMachine> GetUnitStateMachine(BaseUnit& unit, UnitType unitType) override;
    UnitType GetSideFromLayer(int layer) const;

  private:
    const PhysicsLayers& _layers;
    ArenaOpposingBoard _playerBoard;
    ArenaOpposingBoard _opponentBoard;
};

}  // namespace quorvane
