#pragma once
// The arena's unit factory: one per board, each making every unit on its own side whatever side its
// definition was authored for, so the same definitions serve the player and the opponent.

#include "battle/units/unit_factory.h"

namespace quorvane {

class ArenaUnitFactory final : public UnitFactory {
  public:
    ArenaUnitFactory(UnitType side, Scene& scene, Node* parent, UnitRepositoryFactory& repositories,
                     UnitTargetHolderFactory& targetHolderFactory,
                     UnitStateMachineFactory& stateMachineFactory, AbilityFactory& abilityFactory,
                     BattleClock& clock, IDamageNumbers* damageNumbers = nullptr)
        : UnitFactory(scene, parent, repositories, targetHolderFactory, stateMachineFactory, abilityFactory,
                      clock, damageNumbers),
          _side(side) {}

    UnitType Side() const { return _side; }
    // The unit as the base factory makes it, with its side's ring under it.
    BaseUnit* CreateUnit(const UnitData& unitData) override;

  protected:
    UnitType SideOf(const UnitData& /*unitData*/) const override { return _side; }
    bool ShowsEnemySideHeals() const override { return _side == UnitType::ENEMY; }

  private:
    UnitType _side;
};

}  // namespace quorvane
