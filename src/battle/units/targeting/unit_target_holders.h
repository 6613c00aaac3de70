#pragma once
// The target holders of units: melee units take the closest enemy, ranged units keep shooting the target
// they have until it dies, a priority enemy shows up or they are hit in melee, and some melee units pass
// over passive enemies.

#include "battle/units/targeting/base_target_holder.h"

namespace quorvane {

class BaseUnitTargetHolder : public BaseTargetHolder {
  public:
    BaseUnitTargetHolder(BaseUnit& unit, UnitRepository& enemyRepository, StatValue& agroRange,
                         UnitPriorityOrder priorityOrder);

    BaseUnit& Unit() const { return _unit; }

  private:
    BaseUnit& _unit;
};

class MeleeUnitTargetHolder : public BaseUnitTargetHolder {
  public:
    using BaseUnitTargetHolder::BaseUnitTargetHolder;

  protected:
    BaseUnit* FindPriorityTarget(const glm::vec3& position, float range,
                                 const std::vector<const UnitData*>& priorityOrder) override;
    BaseUnit* FindDefaultTarget(const glm::vec3& position, float range) override;
};

class RangeUnitTargetHolder : public MeleeUnitTargetHolder {
  public:
    RangeUnitTargetHolder(BaseUnit& unit, UnitRepository& enemyRepository, StatValue& agroRange,
                          UnitPriorityOrder priorityOrder);
    void Update() override;

  private:
    bool _isMeleeDamageReceived = false;
    Connection _damageReceived;
};

class AvoidPassiveMeleeTargetHolder : public BaseUnitTargetHolder {
  public:
    using BaseUnitTargetHolder::BaseUnitTargetHolder;

  protected:
    BaseUnit* FindPriorityTarget(const glm::vec3& position, float range,
                                 const std::vector<const UnitData*>& priorityOrder) override;
    BaseUnit* FindDefaultTarget(const glm::vec3& position, float range) override;
};

}  // namespace quorvane
