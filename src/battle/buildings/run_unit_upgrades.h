#pragma once
// What a run has changed in its unit types so far, which a building's own shared unit must carry from the
// moment the building is made, as the unit type's other shared units already do. The run's upgrades answer
// it; a board without a run has none.

namespace quorvane {

class SharedUnit;

class IRunUnitUpgrades {
  public:
    virtual ~IRunUnitUpgrades() = default;
    // Makes the run's changes to the unit's type on it, in the order the run made them.
    virtual void ApplyTo(SharedUnit& unit) const = 0;
};

}  // namespace quorvane
