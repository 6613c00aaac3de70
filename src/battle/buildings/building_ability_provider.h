#pragma once
// What ability modules ask of a building: the shared ability that plays a role for it (its units' main,
// secondary and death abilities, or its own main ability when it fields no units).

#include "defs/abilities/ability_types.h"

namespace quorvane {

class SharedAbility;

class IBuildingAbilityProvider {
  public:
    virtual ~IBuildingAbilityProvider() = default;
    // Null when the building has no ability in that role.
    virtual SharedAbility* GetAbility(AbilityTargetType target) const = 0;
};

}  // namespace quorvane
