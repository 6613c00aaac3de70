#pragma once
// The ability upgrades a run has applied, in order, with bundles already opened into their members. The
// scene's shared unit of the target type (summons, death spawns) and the standing buildings' own shared
// units took each upgrade when it came; a building made later takes them all from here through its
// factory. A mirror borrows its source's shared unit, so it follows without a change of its own.
//
// One per run, beside its upgrade system, which alone adds to it; the board's factory reads it.

#include "battle/buildings/run_unit_upgrades.h"

#include <vector>

namespace quorvane {

class ModularAbilityUpgrade;

class AppliedAbilityUpgrades final : public IRunUnitUpgrades {
  public:
    void Add(const ModularAbilityUpgrade& upgrade) { _upgrades.push_back(&upgrade); }
    const std::vector<const ModularAbilityUpgrade*>& Upgrades() const { return _upgrades; }

    // Every recorded upgrade of the unit's type, in order; one whose ability the unit lacks was logged
    // when it was applied and is passed over.
    void ApplyTo(SharedUnit& unit) const override;

  private:
    std::vector<const ModularAbilityUpgrade*> _upgrades;
};

}  // namespace quorvane
