#pragma once
// The units that abilities summoned and graveyards raised, so that they can all be sent back to their
// pools between phases.

#include <vector>

namespace quorvane {

class BaseUnit;

class AbilitySpawnedUnitsTracker {
  public:
    void Register(BaseUnit& unit);
    // Returns every listed unit that is still in play, in list order, then forgets them all.
    void DespawnAll();
    std::size_t Count() const { return _units.size(); }

  private:
    std::vector<BaseUnit*> _units;
};

}  // namespace quorvane
