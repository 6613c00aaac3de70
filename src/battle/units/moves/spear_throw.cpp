/*
 * Makes a unit launch its main ability's object at each round start while it is enabled. The round
 * signal leads to OnRoundStarted, which either throws at once or books a delayed call on the
 * unit's clock. Throw then takes an object from the pool, turns it to face the side's forward
 * direction and releases it. Disabling the component cuts both the signal and the waiting call.
 */
#include "battle/units/moves/spear_throw.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/round_event_provider.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "core/sound/audio_service.h"
#include "defs/abilities/ability_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

#include <cmath>

namespace quorvane {

void SpearThrow::Inject(IRoundEventProvider* roundEventProvider,
                        AbilityObjectPoolContainer& abilityObjectPoolContainer) {
    _roundEventProvider = roundEventProvider;
    _abilityObjectPoolContainer = &abilityObjectPoolContainer;
}

void SpearThrow::OnCreated() {
    _unit = GetNode().GetComponent<BaseUnit>();
}

void SpearThrow::OnEnabled() {
    if (_roundEventProvider != nullptr)
        _roundStarted = _roundEventProvider->OnRoundStarted().Connect([this] { OnRoundStarted(); });
}

void SpearThrow::OnDisabled() {
    _roundStarted.Disconnect();
    // The delayed call captures this component, so it must not outlive the unit's time in play.
    _pendingThrow.Kill();
}

void SpearThrow::OnRoundStarted() {
    if (_unit == nullptr || _unit->MainAbility() == nullptr)
        return;
    // Without a positive delay or a clock, the throw happens inside the round signal itself.
    // Killing the earlier call first leaves at most one throw waiting.
    if (_throwDelay > 0 && _unit->Clock() != nullptr) {
        _pendingThrow.Kill();
        _pendingThrow = _unit->Clock()->DelayedCall(_throwDelay, [this] { Throw(); });
        return;
    }
    Throw();
}

void SpearThrow::Throw() {
    // Readiness and the ability are looked up at the moment of the throw, because either may have
    // changed during the delay.
    Ability* ability = _unit != nullptr && _unit->IsReady() ? _unit->MainAbility() : nullptr;
    if (ability == nullptr || _abilityObjectPoolContainer == nullptr)
        return;
    const NodeTemplate* objectTemplate = ability->Shared().AbilityObjectPrefab;
    if (objectTemplate == nullptr) {
        log::Error("Ability {} has no object template to throw", ability->Data().Guid());
        return;
    }
    // The ability's spawn provider picks the starting point; without one the object starts at the
    // unit.
    ITargetProvider* spawnTargets = ability->Modules().SpawnTargetProvider();
    const glm::vec3 position =
        spawnTargets != nullptr ? spawnTargets->GetTargetPosition(*ability).GetPosition() : _unit->Position();
    AbilityObject* object = _abilityObjectPoolContainer->GetAbilityObject(objectTemplate, *ability, position);
    if (object == nullptr)
        return;
    const glm::vec3 forward = _unit->Side() == UnitType::PLAYER ? PLAYER_FORWARD : ENEMY_FORWARD;
    // Yaw in degrees about the vertical axis: the player's forward (0, 0, 1) gives atan2(0, 1) =
    // 0, the enemy's (0, 0, -1) gives atan2(0, -1) = 180.
    object->GetNode().SetLocalYaw(std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f);
    if (ability->Data().CastSound())
        AudioService::PlaySfx(&*ability->Data().CastSound());
    object->ReadyToUse();
}

}  // namespace quorvane
