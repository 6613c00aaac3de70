/*
 * Keeps a set of taunted units in step with a trigger volume, and places newly summoned units
 * around a caster. ReadyToUse gives the aura its caster; trigger events then add or drop entries
 * of _tauntedUnits, which pairs a unit with the connection to its death event. Leaving, dying,
 * deactivation, disabling and reuse end a taunt through EndTaunt, so the priority is taken back in
 * one place. The summon does its whole job in ReadyToUse and releases its object before the first
 * unit appears.
 */
#include "battle/abilities/components/taunt_and_summon.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/components/area_hits.h"
#include "battle/abilities/objects/ability_object.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/combat/ability_extensions.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/shared_unit_repository.h"
#include "battle/units/side_unit_spawn_provider.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_pool_manager.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace quorvane {

// Without a Collider on this node the aura still follows its caster but taunts nobody, since
// trigger events are the only way into the map.
void TauntAura::OnEnabled() {
    if (auto* trigger = GetNode().GetComponent<Collider>()) {
        _triggerEntered =
            trigger->TriggerEntered.Connect([this](Collider& other) { OnTriggerEntered(other); });
        _triggerExited = trigger->TriggerExited.Connect([this](Collider& other) { OnTriggerExited(other); });
    }
}

void TauntAura::OnDisabled() {
    _triggerEntered.Disconnect();
    _triggerExited.Disconnect();
    _deactivated.Disconnect();
    // Units would keep the priority after the aura has gone if it were disabled without its
    // ability being deactivated.
    EndAllTaunts();
}

// The taunt puts the caster's kind first, so it needs a unit caster; any other caster's aura does nothing.
void TauntAura::ReadyToUse(AbilityObject& abilityObject) {
    _abilityObject = &abilityObject;
    // Must come before _priorityUnitData is replaced below: EndTaunt removes whatever that field
    // holds, so taunts left from an earlier use need the old value.
    EndAllTaunts();
    Ability* ability = abilityObject.Ability();
    BaseUnit* caster =
        ability != nullptr ? AbilityTargetUtility::GetUnit(ability->Owner().Damageable) : nullptr;
    if (caster == nullptr || caster->Data() == nullptr) {
        log::Error("Taunt aura of {} needs a unit caster", ability != nullptr ? ability->Data().Guid() : "?");
        abilityObject.Release();
        return;
    }
    _priorityUnitData = caster->Data();
    _followTransform = &caster->GetNode();
    GetNode().SetWorldPosition(_followTransform->WorldPosition());
    AbilityExtensions::SpawnHitEffect(_followTransform->WorldPosition(), *ability,
                                      ability->Shared().AbilityObjectPoolContainer());
    _deactivated.Disconnect();
    _deactivated = ability->OnDeactivated.Connect([this] { OnAbilityDeactivated(); });
}

void TauntAura::Update(float) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay() || _followTransform == nullptr)
        return;
    GetNode().SetWorldPosition(_followTransform->WorldPosition());
}

void TauntAura::OnTriggerEntered(Collider& other) {
    if (_abilityObject == nullptr || !_abilityObject->IsInPlay() || _priorityUnitData == nullptr)
        return;
    Ability* ability = _abilityObject->Ability();
    if (ability == nullptr)
        return;
    BaseUnit* unit = AbilityTargetUtility::GetUnit(AbilityTargetUtility::GetDamageable(other, *ability));
    // A unit already in the map is skipped, so a second collider of the same unit can't add the
    // priority twice when EndTaunt removes it once.
    if (unit == nullptr || unit->TargetHolder() == nullptr || _tauntedUnits.count(unit) != 0)
        return;
    BaseUnit* taunted = unit;
    _tauntedUnits.emplace(unit, unit->OnDied().Connect([this, taunted] { EndTaunt(*taunted); }));
    BaseUnitTargetHolder& holder = *unit->TargetHolder();
    holder.PriorityOrder().AddPriorityTarget(_priorityUnitData);
    // Makes the unit choose again now, so the taunt works at once; EndTaunt leaves these two calls
    // out.
    holder.Reset();
    holder.Update();
}

// Searches the parents because the collider may sit on a child node of the unit. The map test
// passes over units that were not taunted or whose taunt has already ended.
void TauntAura::OnTriggerExited(Collider& other) {
    BaseUnit* unit = other.GetNode().GetComponentInParent<BaseUnit>();
    if (unit != nullptr && _tauntedUnits.count(unit) != 0)
        EndTaunt(*unit);
}

// The unit keeps what it attacks now; only its next choices change back.
void TauntAura::EndTaunt(BaseUnit& unit) {
    const auto found = _tauntedUnits.find(&unit);
    if (found == _tauntedUnits.end())
        return;
    // On a death this runs inside the callback of this very connection, so it is moved to a local
    // and lives until the function ends instead of being destroyed by the erase.
    Connection died = std::move(found->second);
    _tauntedUnits.erase(found);
    if (unit.TargetHolder() != nullptr)
        unit.TargetHolder()->PriorityOrder().RemovePriorityTarget(_priorityUnitData);
}

// Takes the first entry afresh each time because EndTaunt erases it, which would invalidate the
// iterator of an ordinary loop over the map.
void TauntAura::EndAllTaunts() {
    while (!_tauntedUnits.empty())
        EndTaunt(*_tauntedUnits.begin()->first);
}

void TauntAura::OnAbilityDeactivated() {
    EndAllTaunts();
    _deactivated.Disconnect();
    if (_abilityObject != nullptr && _abilityObject->IsInPlay())
        _abilityObject->Release();
}

void SpawnUnit::ReadyToUse(AbilityObject& abilityObject) {
    Ability* ability = abilityObject.Ability();
    AbilityObjectPoolContainer* pools = abilityObject.AbilityObjectPoolContainer();
    const UnitData* unitData = _unitData.Get();
    if (ability == nullptr || pools == nullptr || unitData == nullptr ||
        ability->Owner().Transform == nullptr || pools->Services().SideUnitSpawnProvider == nullptr) {
        if (ability != nullptr && unitData == nullptr)
            log::Error("Summon of {} has no unit to summon", ability->Data().Guid());
        abilityObject.Release();
        return;
    }
    const float radius = area_hits::FinalStat(abilityObject, AbilityStatType::RADIUS, 1);
    // The cast drops the fraction, so 2.9 summons 2 units and a result below 1 summons none.
    const int amount =
        static_cast<int>(area_hits::FinalStat(abilityObject, AbilityStatType::SPAWN_AMOUNT, 1));
    const UnitType side = ability->Owner().Side;
    SideUnitSpawnProvider& spawns = *pools->Services().SideUnitSpawnProvider;
    quorvane::SharedUnit& sharedUnit = spawns.GetSharedUnitRepository(side).GetSharedUnit(*unitData);
    const glm::vec3 center = ability->Owner().Transform->WorldPosition();
    UniformRandom& random = UniformRandom::Current();
    // Positions first: a summon that starts fighting may end the ability and this object with it.
    std::vector<glm::vec3> positions;
    for (int i = 0; i < amount; ++i) {
        glm::vec2 direction;
        // Points outside the unit circle are drawn again, so that every direction is equally
        // likely; points from the whole square would favour the diagonals. For example (0.9, 0.8)
        // has a squared length of 1.45 and is rejected.
        do
            direction = {random.Value() * 2 - 1, random.Value() * 2 - 1};
        while (glm::dot(direction, direction) > 1);
        const float length = glm::length(direction);
        // A draw almost at the middle has no usable direction, so that unit is placed at the
        // caster's position instead of dividing by nearly zero.
        direction = length > 1e-5f ? direction / length : glm::vec2(0.0f);
        // With a radius of 3 and a draw of 0.4 the distance is 0.5 + 2.5 * 0.4 = 1.5.
        const float distance = 0.5f + (radius - 0.5f) * random.Value();
        positions.push_back(center + glm::vec3(direction.x * distance, 0, direction.y * distance));
    }
    UnitPoolManager& poolManager = spawns.GetPoolManager(side);
    AbilitySpawnedUnitsTracker* tracker = pools->Services().AbilitySpawnedUnitsTracker;
    // From here on only locals are used, because the object is no longer this summon's to touch.
    abilityObject.Release();
    for (const glm::vec3& position : positions) {
        BaseUnit* unit = poolManager.Get(*unitData, position);
        if (unit == nullptr)
            continue;
        unit->Init(sharedUnit);
        if (tracker != nullptr)
            tracker->Register(*unit);
        if (BaseUnitStateMachine* states = unit->GetStateMachine())
            states->SetState(states->TargetFollowState());
    }
}

}  // namespace quorvane
