#pragma once
// The living, initialised units of one side of a battle, in the order they were added and by definition,
// with the events that trackers, re-targeting and counts follow, and every spatial and health query that
// targeting, abilities and buildings ask. Queries answer as scans in list order would, so ties go to the
// unit added first; "live" means targetable and able to take damage. Handlers of the events run inside a
// unit's Init and release, so a query must not add or remove units while it runs.
//
// While a `PositionsHeld` lasts, the caller promises that no unit of the side moves: the nearest-unit
// queries then look round the point in a grid of the positions, built at the first of them, instead of
// at every unit. A unit that comes or goes drops the grid, and the next query builds it again.

#include "battle/units/unit_spatial_index.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

class BaseUnit;
class UnitData;

class UnitRepository {
  public:
    using UnitList = std::vector<BaseUnit*>;

    class PositionsHeld {
      public:
        explicit PositionsHeld(UnitRepository& repository) : _repository(repository) { ++_repository._holds; }
        ~PositionsHeld() {
            if (--_repository._holds == 0)
                _repository._index.Clear();
        }
        PositionsHeld(const PositionsHeld&) = delete;
        PositionsHeld& operator=(const PositionsHeld&) = delete;

      private:
        UnitRepository& _repository;
    };

    Event<BaseUnit&> OnUnitAdded;
    Event<BaseUnit&> OnUnitRemoved;

    const UnitList& Units() const { return _units; }

    // No duplicate check: a unit's Init adds it once per life.
    void AddUnit(BaseUnit& unit);
    // Nothing, and no event, for a unit that is not here.
    void RemoveUnit(BaseUnit& unit);

    bool HasUnitsInRange(const glm::vec3& position, float range) const;
    bool HasPriorityUnits(const std::vector<const UnitData*>& priorityOrder) const;
    // The first definition of the order that has units decides; later ones are not tried.
    BaseUnit* GetFirstPriorityUnitInRange(const glm::vec3& position, float range,
                                          const std::vector<const UnitData*>& priorityOrder) const;
    BaseUnit* GetFirstNonPassivePriorityUnitInRange(const glm::vec3& position, float range,
                                                    const std::vector<const UnitData*>& priorityOrder) const;
    BaseUnit* GetFirstUnitInRange(const glm::vec3& position, float range) const;
    BaseUnit* GetFirstNonPassiveUnitInRange(const glm::vec3& position, float range) const;
    BaseUnit* GetClosestUnit(const glm::vec3& position, float range, const UnitList& enemiesIgnore) const;
    // Nearest first, at most amount.
    UnitList GetListUnitsInRange(const glm::vec3& position, float range, int amount) const;
    BaseUnit* GetClosestTargetableUnit(const glm::vec3& position, float range,
                                       const UnitList& unitsIgnore) const;
    UnitList GetUnitsChain(float range, int count, const glm::vec3& position,
                           BaseUnit* enemyUnitIgnore) const;
    BaseUnit* GetRandomUnitInRange(const glm::vec3& position, float range, const BaseUnit* excludeUnit) const;
    BaseUnit* GetRandomTargetableUnit(const glm::vec3& position, float range,
                                      const UnitList& unitsIgnore) const;
    BaseUnit* GetHighestHealthUnitInRange(const glm::vec3& position, float range) const;
    // Lowest health share first, at most amount.
    UnitList GetMostDamagedUnits(int amount) const;
    bool HasDamagedUnits() const;
    // The highest |dz| - |dx| to the position.
    BaseUnit* GetFurthestInLineUnit(const glm::vec3& position) const;

  private:
    // Among the units of one definition, or of all when it is null.
    template <class Accept>
    BaseUnit* Closest(const UnitData* only, const glm::vec3& position, float range, bool inclusive,
                      Accept&& accept) const;
    const UnitList* UnitsOf(const UnitData* data) const;

    UnitList _units;
    OrderedMap<const UnitData*, UnitList> _unitsByData;
    int _holds = 0;
    mutable UnitSpatialIndex _index;
};

}  // namespace quorvane
