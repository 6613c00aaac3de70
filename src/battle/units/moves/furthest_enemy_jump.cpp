/*
 * Moves a unit next to the enemy its repository reports as furthest in line and puts it straight
 * into its attack state. While enabled, the component stays registered with the jump iterator;
 * Jump does the work in one call. Target and positions are settled first, then come the particle,
 * the move, the targeting and the state change. The cooldown and the jump time are written last,
 * and only if the unit outlives the state change.
 */
#include "battle/units/moves/furthest_enemy_jump.h"

#include "battle/abilities/ability.h"
#include "battle/combat/battle_clock.h"
#include "battle/units/base_unit.h"
#include "battle/units/moves/assassin_jump_iterator.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"
#include "core/pools/particle_pool.h"
#include "engine/content/node_template.h"
#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

namespace quorvane {
namespace {

// On the target, touching it from the side the jump came from: two agents warped onto one point are
// thrown apart by the crowd, which flings the target away from its own attacker.
glm::vec3 LandingBeside(BaseUnit& target, const glm::vec3& from, const NavAgent* agent) {
    // The offset lies in the ground plane, so the landing keeps the target's height. With the jump
    // from (0, 0, 10), the target at (0, 0, 4) and both radii 0.5, back is (0, 0, 6), its length
    // 6, and the landing (0, 0, 5).
    const glm::vec3 at = target.Position();
    glm::vec3 back(from.x - at.x, 0, from.z - at.z);
    const float length = glm::length(back);
    // Without an agent there is no radius to keep clear, and a near-zero length would blow up the
    // division below; both cases land on the target's own point.
    if (agent == nullptr || length < 1e-4f)
        return at;
    const auto* targetAgent = target.GetNode().GetComponent<NavAgent>();
    const float touching = agent->Radius() + (targetAgent != nullptr ? targetAgent->Radius() : 0.0f);
    return at + back * (touching / length);
}

}  // namespace

void FurthestEnemyJump::Inject(AssassinJumpIterator& assassinJumpIterator,
                               ParticlePoolContainer& particlePoolContainer) {
    _assassinJumpIterator = &assassinJumpIterator;
    _particlePoolContainer = &particlePoolContainer;
}

void FurthestEnemyJump::OnCreated() {
    _unit = GetNode().GetComponent<BaseUnit>();
    if (_particlePoolContainer != nullptr)
        _particlePoolContainer->CreatePool(_jumpParticlePrefab.Get(), JumpParticlePoolSize);
}

void FurthestEnemyJump::OnEnabled() {
    // Each life starts as if no jump had happened: the time elapsed since minus infinity is
    // infinite, so a jump from an earlier life can't count.
    _lastJumpTime = -std::numeric_limits<float>::infinity();
    if (_assassinJumpIterator != nullptr)
        _assassinJumpIterator->Register(*this);
}

void FurthestEnemyJump::OnDisabled() {
    if (_assassinJumpIterator != nullptr)
        _assassinJumpIterator->Unregister(*this);
}

void FurthestEnemyJump::Jump() {
    if (_unit == nullptr || !_unit->IsReady() || _unit->EnemyRepository() == nullptr)
        return;
    // With no target the method leaves before any effect: no particle, no move, and the jump time
    // is unchanged.
    BaseUnit* target = _unit->EnemyRepository()->GetFurthestInLineUnit(_unit->Position());
    if (target == nullptr)
        return;
    // Read before the move, since the particle and the landing side both need the starting point.
    const glm::vec3 from = _unit->Position();
    const glm::vec3 at = target->Position();
    if (_particlePoolContainer != nullptr && _jumpParticlePrefab.Get() != nullptr)
        _particlePoolContainer->GetParticle(_jumpParticlePrefab.Get(), from);
    auto* agent = GetNode().GetComponent<NavAgent>();
    // A missing agent or a refused warp falls back to setting the node onto the target's exact
    // position.
    if (agent == nullptr || !agent->Warp(LandingBeside(*target, from, agent)))
        GetNode().SetWorldPosition(at);
    _unit->Movement().FlipToTargetPosition(at);
    if (BaseTargetHolder* holder = _unit->TargetHolder()) {
        holder->IsForcedTarget = true;
        holder->SetCurrentTarget(target);
    }
    // Entering the attack can end the unit's life inside the call; nothing of this life is left to set.
    const Handle<Component> held(_unit);
    if (BaseUnitStateMachine* machine = _unit->GetStateMachine())
        machine->SetState(machine->TargetAttackState());
    if (!held)
        return;
    if (_unit->MainAbility() != nullptr)
        _unit->MainAbility()->Cooldown().OverrideCooldownTime(0);
    if (BattleClock* clock = _unit->Clock())
        _lastJumpTime = clock->Now();
}

}  // namespace quorvane
