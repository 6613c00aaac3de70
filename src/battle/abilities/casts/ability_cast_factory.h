#pragma once
// Makes a new cast module for each ability, by the definition's cast type; none for a type that names no
// module.

#include "battle/abilities/casts/ability_cast.h"
#include "defs/abilities/ability_types.h"

#include <memory>

namespace quorvane {

class AbilityCastFactory {
  public:
    std::unique_ptr<IAbilityCast> Get(AbilityCastType type) const;
};

}  // namespace quorvane
