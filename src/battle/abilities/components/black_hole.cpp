/*
 * Pulls and damages whatever stands in a sphere for as long as a tween sequence lasts. ReadyToUse
 * fetches the stats and starts that sequence, whose end releases the object. Meanwhile Update
 * queries the sphere every frame, pulls the units found and, when the tick cooldown runs out, hits
 * the same set of targets. Radius and tick interval are kept as pointers and reread, while the
 * duration and the drawn scale are fixed at the start.
 */
#include "battle/abilities/components/black_hole.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/base_unit.h"
#include "core/values/stat_value.h"
#include "defs/units/unit_data.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {

void BlackHole::OnCreated() {
    // The scale is taken here, once, because every later use starts and ends with the visual at
    // scale zero.
    _visual = GetNode().Find(_visualName);
    if (_visual != nullptr)
        _visualScale = _visual->LocalScale();
}

void BlackHole::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    _radius = area_hits::LiveStat(abilityObject, AbilityStatType::RADIUS, 0);
    _tickInterval = area_hits::LiveStat(abilityObject, AbilityStatType::TICK_INTERVAL, 1);
    _tickCooldown = _tickInterval != nullptr ? _tickInterval->Value() : 1;
    const float duration = area_hits::FinalStat(abilityObject, AbilityStatType::DURATION, 0);
    PlayLifetimeAnimation(duration, GetRadiusScale());
}

// Radius upgrades grow the look against the radius it was drawn for.
float BlackHole::GetRadiusScale() const {
    const float authored =
        _abilityObject != nullptr ? area_hits::AuthoredStat(*_abilityObject, AbilityStatType::RADIUS) : 0;
    // An authored radius of 2 and a live one of 3 give 1.5; without an authored radius the look
    // keeps its own size.
    return authored > 0 && _radius != nullptr ? _radius->Value() / authored : 1;
}

void BlackHole::PlayLifetimeAnimation(float duration, float radiusScale) {
    _lifetime.Kill();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    // With the default 0.35 ends, a duration of 3 holds for 2.3. One below 0.7 holds for nothing,
    // and the hole still lives 0.7.
    const float hold = std::max(0.0f, duration - _appearDuration - _disappearDuration);
    Node& shown = _visual != nullptr ? *_visual : GetNode();
    const glm::vec3 fullScale = _visual != nullptr ? _visualScale * radiusScale : glm::vec3(1.0f);
    shown.SetLocalScale(0.0f);
    if (tweens == nullptr) {
        _abilityObject->DelayedCall(_appearDuration + hold + _disappearDuration,
                                    [object = _abilityObject] { object->Release(); });
        return;
    }
    Sequence& sequence = tweens->CreateSequence();
    sequence.Append(tweens->Scale(shown, fullScale, _appearDuration).SetEase(Ease::OutBack));
    sequence.AppendInterval(hold);
    sequence.Append(tweens->Scale(shown, glm::vec3(0.0f), _disappearDuration).SetEase(Ease::InBack));
    sequence.AppendCallback([object = _abilityObject] {
        if (object->IsInPlay())
            object->Release();
    });
    _lifetime = sequence;
}

void BlackHole::Update(float deltaTime) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay() || _radius == nullptr)
        return;
    PhysicsWorld* physics = GetScene().Service<PhysicsWorld>();
    if (physics == nullptr || _abilityObject->Ability() == nullptr)
        return;
    const std::size_t found = physics->OverlapSphere(GetNode().WorldPosition(), _radius->Value(),
                                                     _abilityObject->EnemyLayerMask, _results);
    _tickCooldown -= deltaTime;
    const bool ticks = _tickCooldown <= 0;
    // Adding to the cooldown instead of resetting it keeps the rhythm: at -0.03 with an interval
    // of 0.5, the next tick is due in 0.47. There is at most one tick a frame, and an interval of
    // zero ticks on every frame.
    if (ticks)
        _tickCooldown += std::max(_tickInterval->Value(), 0.0f);
    std::array<DamageableHandle, MAX_TARGETS> targets{};
    const std::size_t count =
        area_hits::ResolveTargets(*_abilityObject, std::span(_results).first(found), targets);
    for (std::size_t i = 0; i < count; ++i)
        if (IDamageable* target = targets[i].Get())
            PullTowardsCenter(*target, deltaTime);
    // Damage comes last because it may end this object's use, and nothing after it here touches
    // the object.
    if (ticks)
        area_hits::HitTargets(*_abilityObject, std::span(targets).first(count));
}

// Only units are drawn in, never past the core, and no faster than the unit's own pull cap allows.
void BlackHole::PullTowardsCenter(IDamageable& target, float deltaTime) {
    BaseUnit* unit = AbilityTargetUtility::GetUnit(&target);
    if (unit == nullptr || unit->Data() == nullptr)
        return;
    const glm::vec3 center = GetNode().WorldPosition();
    const glm::vec3 position = unit->Position();
    const glm::vec3 offset(center.x - position.x, 0, center.z - position.z);
    const float distance = glm::length(offset);
    // With speed 3, multiplier 1 and a frame of 0.02 the step is 0.06, but from 0.33 away with a
    // core of 0.3 it is cut to 0.03. Inside the core it is negative, and the return below also
    // spares a unit at the very centre a division by zero.
    const float step =
        std::min(_pullSpeed * unit->Data()->PullStrengthMultiplier() * deltaTime, distance - _coreRadius);
    if (step <= 0)
        return;
    unit->Movement().Pull(offset / distance * step, unit->Data()->MaxPullSpeedRatio());
}

// A sequence left running would go on scaling the node and could release the object during a later
// use.
void BlackHole::OnDisabled() {
    _lifetime.Kill();
}

}  // namespace quorvane
