#pragma once
// What a tower asks of the cooldown ring drawn over it: follow this ability, and show only while the board
// fights. The ring itself is a view of the building's template; a template without one has no ring.

namespace quorvane {

class Ability;

class IAbilityCooldownIndicator {
  public:
    virtual ~IAbilityCooldownIndicator() = default;
    virtual void Initialize(Ability& ability) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace quorvane
