#pragma once
// Where an ability's release is placed (its spawn provider) and where it aims (its enemy provider), and
// whether there is something to cast at: the ability casts only when both say yes. One instance per
// battle serves every ability, answering from the ability's owner, stats and release number.

#include "battle/abilities/targets/ability_target_location.h"

namespace quorvane {

class Ability;

class ITargetProvider {
  public:
    virtual ~ITargetProvider() = default;
    virtual AbilityTargetLocation GetTargetPosition(Ability& ability) = 0;
    virtual bool HasTarget(Ability& ability) = 0;
};

}  // namespace quorvane
