/*
 * A change to FIGHT connects this listener to the removal event of the ability owner's ally
 * repository, and a change to another state disconnects it. Each removal is then filtered: the
 * unit must have no health left, its kind must be accepted, and both target providers must find
 * something. A removal that passes goes to the ability's cast module, whose two callbacks raise
 * the cast events, trigger the owner's animation and run the spawn.
 */
#include "battle/buildings/kinds/ally_death_ability_cast_listener.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_owner_animation.h"
#include "battle/abilities/casts/ability_cast.h"
#include "battle/abilities/spawns/ability_spawn.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"

namespace quorvane {

void AllyDeathAbilityCastListener::OnCreated() {
    _towerBuilding = GetNode().GetComponentInParent<TowerBuilding>();
}

void AllyDeathAbilityCastListener::OnEnabled() {
    if (_towerBuilding != nullptr)
        _stateChanged = _towerBuilding->OnBuildingStateChanged.Connect(
            [this](BuildingState state) { SetActive(state == BuildingState::FIGHT); });
}

void AllyDeathAbilityCastListener::OnDisabled() {
    _stateChanged.Disconnect();
    _unitRemoved.Disconnect();
    _isListening = false;
}

void AllyDeathAbilityCastListener::SetActive(bool active) {
    Ability* ability = _towerBuilding != nullptr ? _towerBuilding->MainAbility() : nullptr;
    // A repeated state of the same kind stops here, so a second FIGHT keeps the existing
    // connection. Without an ability there is no owner to ask for the ally repository, so the call
    // changes nothing.
    if (ability == nullptr || active == _isListening)
        return;
    _isListening = active;
    _unitRemoved.Disconnect();
    UnitRepository* allies = ability->Owner().AllyRepository;
    if (active && allies != nullptr)
        _unitRemoved = allies->OnUnitRemoved.Connect([this](BaseUnit& unit) { OnUnitRemoved(unit); });
}

bool AllyDeathAbilityCastListener::IsActivationUnit(const BaseUnit& unit) const {
    const auto& activationUnits = _towerBuilding->MainAbility()->Data().AllyDeathActivationUnits();
    // An empty list accepts every kind, even a unit without data; once something is listed, a unit
    // without data cannot match.
    if (activationUnits.empty())
        return true;
    if (unit.Data() == nullptr)
        return false;
    // Kinds are matched by guid rather than by address, and entries that resolve to nothing are
    // skipped.
    for (const auto& listed : activationUnits)
        if (listed.Get() != nullptr && listed.Get()->Guid() == unit.Data()->Guid())
            return true;
    return false;
}

void AllyDeathAbilityCastListener::OnUnitRemoved(BaseUnit& unit) {
    if (unit.HealthPoints().CurrentHealthPoints() > 0 || !IsActivationUnit(unit))
        return;
    Ability* ability = _towerBuilding->MainAbility();
    const AbilityModuleHolder& modules = ability->Modules();
    if (modules.SpawnTargetProvider() == nullptr || modules.EnemyTargetProvider() == nullptr ||
        modules.AbilityCast() == nullptr)
        return;
    if (!modules.SpawnTargetProvider()->HasTarget(*ability) ||
        !modules.EnemyTargetProvider()->HasTarget(*ability))
        return;
    // The callbacks can outlive this call, so they keep the ability by handle and do nothing once
    // it is gone, where a captured raw pointer would dangle.
    const Handle<Ability> held(ability);
    modules.AbilityCast()->Cast(
        *ability,
        [held] {
            Ability* casting = held.Get();
            if (casting == nullptr)
                return;
            casting->InvokeCastStart();
            if (casting->Data().ShowAnimation() && casting->Owner().Animation != nullptr)
                casting->Owner().Animation->TriggerCast();
            if (IAbilitySpawn* spawn = casting->Modules().AbilitySpawn())
                spawn->Spawn(*casting);
        },
        [held] {
            if (Ability* casting = held.Get())
                casting->InvokeCastEnd();
        });
}

}  // namespace quorvane
