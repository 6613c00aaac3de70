#pragma once
// Whom a unit attacks first: the taunting definitions, newest first, then the definition's own order.
// A taunt counts its sources, so two auras on one unit and one of them ending keep it taunted.

#include "engine/base/ordered_map.h"

#include <vector>

namespace quorvane {

class UnitData;

class UnitPriorityOrder {
  public:
    explicit UnitPriorityOrder(std::vector<const UnitData*> defaultOrder);

    void AddPriorityTarget(const UnitData* unitData);
    void RemovePriorityTarget(const UnitData* unitData);
    const std::vector<const UnitData*>& PriorityOrder() const { return _priorityOrder; }

  private:
    void Rebuild();

    std::vector<const UnitData*> _defaultPriorityOrder;
    std::vector<const UnitData*> _extraPriorityOrder;
    OrderedMap<const UnitData*, int> _extraPriorityCount;
    std::vector<const UnitData*> _priorityOrder;
};

}  // namespace quorvane
