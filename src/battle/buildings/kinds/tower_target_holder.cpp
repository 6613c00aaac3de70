/*
 * Answers the base holder's two kinds of target search by asking the unit repository, one with a
 * priority list and one by range alone.
 */
#include "battle/buildings/kinds/tower_target_holder.h"

#include "battle/units/unit_repository.h"

namespace quorvane {

TowerTargetHolder::TowerTargetHolder(Node& ownerTransform, UnitRepository& searchedRepository,
                                     StatValue& range)
    : BaseTargetHolder(ownerTransform, searchedRepository, range, UnitPriorityOrder({})) {}

// The order is whatever the base holds, and the constructor hands it an empty one.
BaseUnit* TowerTargetHolder::FindPriorityTarget(const glm::vec3& position, float range,
                                                const std::vector<const UnitData*>& priorityOrder) {
    return EnemyRepository().GetFirstPriorityUnitInRange(position, range, priorityOrder);
}

BaseUnit* TowerTargetHolder::FindDefaultTarget(const glm::vec3& position, float range) {
    return EnemyRepository().GetFirstUnitInRange(position, range);
}

}  // namespace quorvane
