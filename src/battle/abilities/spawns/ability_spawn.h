#pragma once
// What one release of an ability puts into the world. One instance per battle serves every ability, so a
// module keeps nothing between calls.

namespace quorvane {

class Ability;

class IAbilitySpawn {
  public:
    virtual ~IAbilitySpawn() = default;
    virtual void Spawn(Ability& ability) = 0;
};

}  // namespace quorvane
