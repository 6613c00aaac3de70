#pragma once
// What a tower or an ability-cast building aims at: the closest live unit of the searched side within the
// range of its ability. Its priority order starts empty and nothing adds to it, so towers always take the
// closest unit; a cast trigger may still force a target on it for one cast.

#include "battle/units/targeting/base_target_holder.h"

namespace quorvane {

class TowerTargetHolder : public BaseTargetHolder {
  public:
    TowerTargetHolder(Node& ownerTransform, UnitRepository& searchedRepository, StatValue& range);

  protected:
    BaseUnit* FindPriorityTarget(const glm::vec3& position, float range,
                                 const std::vector<const UnitData*>& priorityOrder) override;
    BaseUnit* FindDefaultTarget(const glm::vec3& position, float range) override;
};

}  // namespace quorvane
