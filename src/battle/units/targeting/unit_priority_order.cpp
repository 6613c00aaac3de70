/*
 * Keeps one flat list, extra targets ahead of the defaults, and rebuilds it only when a definition
 * enters or leaves the extras, so readers get a ready vector by reference.
 */
#include "battle/units/targeting/unit_priority_order.h"

#include <algorithm>

namespace quorvane {

UnitPriorityOrder::UnitPriorityOrder(std::vector<const UnitData*> defaultOrder)
    : _defaultPriorityOrder(std::move(defaultOrder)) {
    Rebuild();
}

void UnitPriorityOrder::AddPriorityTarget(const UnitData* unitData) {
    if (auto found = _extraPriorityCount.find(unitData); found != _extraPriorityCount.end()) {
        // A repeated add only raises the count; the definition keeps its place and does not move
        // to the front.
        found.value() += 1;
        return;
    }
    _extraPriorityCount.emplace(unitData, 1);
    _extraPriorityOrder.insert(_extraPriorityOrder.begin(), unitData);
    Rebuild();
}

void UnitPriorityOrder::RemovePriorityTarget(const UnitData* unitData) {
    auto found = _extraPriorityCount.find(unitData);
    if (found == _extraPriorityCount.end())
        return;
    found.value() -= 1;
    if (found->second > 0)
        return;
    _extraPriorityCount.erase(found);
    _extraPriorityOrder.erase(std::remove(_extraPriorityOrder.begin(), _extraPriorityOrder.end(), unitData),
                              _extraPriorityOrder.end());
    Rebuild();
}

void UnitPriorityOrder::Rebuild() {
    _priorityOrder = _extraPriorityOrder;
    // Duplicates stay: defaults A, B with B added give B, A, B, and removing B restores A, B.
    _priorityOrder.insert(_priorityOrder.end(), _defaultPriorityOrder.begin(), _defaultPriorityOrder.end());
}

}  // namespace quorvane
