/*
 * Target changes that listeners hear of go through SetCurrentTarget, which moves the death
 * subscription along with the target before raising OnTargetChanged. Update tries the priority
 * search first and falls back to the default one, and does nothing while a forced target is set.
 */
#include "battle/units/targeting/base_target_holder.h"

#include "battle/units/base_unit.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"

namespace quorvane {

BaseTargetHolder::BaseTargetHolder(Node& ownerTransform, UnitRepository& enemyRepository,
                                   StatValue& agroRange, UnitPriorityOrder priorityOrder)
    : _ownerTransform(ownerTransform),
      _agroRange(agroRange),
      _enemyRepository(enemyRepository),
      _unitPriorityOrder(std::move(priorityOrder)) {}

void BaseTargetHolder::SetCurrentTarget(IDamageable* target) {
    if (_currentTarget.Get() == target)
        return;
    // Dropped before the new target is stored, so the old target's death can no longer clear its
    // successor.
    _targetDied.Disconnect();
    _currentTarget = DamageableHandle(target);
    if (target != nullptr)
        _targetDied = target->OnDied().Connect([this] { OnTargetDied(); });
    OnTargetChanged();
}

void BaseTargetHolder::SetForcedTarget(IDamageable* target) {
    IsForcedTarget = true;
    SetCurrentTarget(target);
}

void BaseTargetHolder::Reset() {
    IsForcedTarget = false;
    IsPriorityTarget = false;
    SetCurrentTarget(nullptr);
}

// Unlike Reset, this raises no OnTargetChanged and leaves both flags as they are.
void BaseTargetHolder::Release() {
    _targetDied.Disconnect();
    _currentTarget.Reset();
}

void BaseTargetHolder::Update() {
    if (IsForcedTarget)
        return;
    const glm::vec3 position = _ownerTransform.WorldPosition();
    const float range = _agroRange.Value();
    const auto& order = _unitPriorityOrder.PriorityOrder();
    if (!order.empty())
        if (BaseUnit* found = FindPriorityTarget(position, range, order)) {
            IsPriorityTarget = true;
            SetCurrentTarget(found);
            return;
        }
    IsPriorityTarget = false;
    SetCurrentTarget(FindDefaultTarget(position, range));
}

void BaseTargetHolder::OnTargetDied() {
    // Cleared before Update, which would otherwise return early. Listeners hear of the null target
    // first, then of a replacement if one is found.
    IsForcedTarget = false;
    SetCurrentTarget(nullptr);
    Update();
}

}  // namespace quorvane
