#pragma once
// What a unit or a tower aims at: its current target, chosen by its priorities within its agro range and
// kept until the target dies or the holder looks again, or a forced target that only death replaces. The
// holder follows its target's death and searches again at once.

#include "battle/combat/damageable.h"
#include "battle/units/targeting/unit_priority_order.h"
#include "engine/base/event.h"

#include <glm/vec3.hpp>

namespace quorvane {

class BaseUnit;
class Node;
class StatValue;
class UnitRepository;

class BaseTargetHolder {
  public:
    BaseTargetHolder(Node& ownerTransform, UnitRepository& enemyRepository, StatValue& agroRange,
                     UnitPriorityOrder priorityOrder);
    virtual ~BaseTargetHolder() = default;
    BaseTargetHolder(const BaseTargetHolder&) = delete;
    BaseTargetHolder& operator=(const BaseTargetHolder&) = delete;

    Event<> OnTargetChanged;

    IDamageable* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(IDamageable* target);
    void SetForcedTarget(IDamageable* target);
    void Reset();
    virtual void Update();
    // The end of the owner's life: the holder stops following its target.
    void Release();

    Node& OwnerTransform() const { return _ownerTransform; }
    StatValue& AgroRange() const { return _agroRange; }
    UnitRepository& EnemyRepository() const { return _enemyRepository; }
    UnitPriorityOrder& PriorityOrder() { return _unitPriorityOrder; }
    bool IsForcedTarget = false;
    bool IsPriorityTarget = false;

  protected:
    virtual BaseUnit* FindPriorityTarget(const glm::vec3& position, float range,
                                         const std::vector<const UnitData*>& priorityOrder) = 0;
    virtual BaseUnit* FindDefaultTarget(const glm::vec3& position, float range) = 0;

  private:
    void OnTargetDied();

    DamageableHandle _currentTarget;
    Connection _targetDied;
    Node& _ownerTransform;
    StatValue& _agroRange;
    UnitRepository& _enemyRepository;
    UnitPriorityOrder _unitPriorityOrder;
};

}  // namespace quorvane
