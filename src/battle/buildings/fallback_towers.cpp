/*
 * Switches the castle's fallback towers between two looks and runs their shooting. The activator
 * listens to the player's unit count and to round starts, and tells its switchers which form to
 * show. A Tower knows nothing of the activator: it gathers time in Update, and once the cooldown
 * has passed and an enemy is in range it takes a projectile from the factory and aims it ahead of
 * the target. InjectFallbackTowers hands both sides their collaborators; until then the activator
 * has no subscriptions and the towers do not fire.
 */
#include "battle/buildings/fallback_towers.h"

#include "battle/abilities/round_event_provider.h"
#include "battle/buildings/tower_attack.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "engine/gfx/animator.h"
#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace quorvane {

void TowerStateSwitcher::OnCreated() {
    _idleStateTower = GetNode().Find(IdleNodeName);
    _attackStateTower = GetNode().Find(AttackNodeName);
}

// The two forms get opposite states, so one is shown at a time; a form whose node was not found is
// skipped.
void TowerStateSwitcher::Show(bool idle) {
    if (_idleStateTower != nullptr)
        _idleStateTower->SetActive(idle);
    if (_attackStateTower != nullptr)
        _attackStateTower->SetActive(!idle);
}

void TowerActivator::Inject(UnitCountTracker& playerUnitCountTracker, IRoundEventProvider& waves) {
    _playerUnitCountTracker = &playerUnitCountTracker;
    _waveSystem = &waves;
    GetNode().GetComponentsInChildren(_towerStateSwitchers);
    // Inject and OnEnabled may come in either order. If enabling came first, its Subscribe found
    // no collaborators and returned, so it is repeated here; if the component is disabled,
    // OnEnabled will subscribe later.
    if (IsActiveAndEnabled())
        Subscribe();
}

void TowerActivator::OnEnabled() {
    Subscribe();
}

void TowerActivator::OnDisabled() {
    _connections.Clear();
}

void TowerActivator::Subscribe() {
    // Old connections are dropped first, so a repeated call does not make each event arrive twice.
    _connections.Clear();
    if (_playerUnitCountTracker == nullptr || _waveSystem == nullptr)
        return;
    _connections +=
        _playerUnitCountTracker->OnUnitCountChanged.Connect([this](int count) { OnUnitCountChanged(count); });
    _connections += _waveSystem->OnRoundStarted().Connect([this] { OnWaveStarted(); });
}

void TowerActivator::OnUnitCountChanged(int count) {
    // Only a count of exactly zero switches the towers on, and only once per wave. Units that
    // appear afterwards do not switch them off; that waits for the next round start.
    if (count != 0 || _isTowersActivated)
        return;
    _isTowersActivated = true;
    for (TowerStateSwitcher* switcher : _towerStateSwitchers)
        switcher->SetAttackState();
}

void TowerActivator::OnWaveStarted() {
    _isTowersActivated = false;
    for (TowerStateSwitcher* switcher : _towerStateSwitchers)
        switcher->SetIdleState();
}

void Tower::OnCreated() {
    _unitAnimation.SetAnimator(GetNode().GetComponentInChildren<Animator>());
    _spawnPoint = GetNode().Find(SpawnPointNodeName);
    // Without a dedicated spawn node, shots leave from the tower's own node, so the pointer is
    // never null after creation.
    if (_spawnPoint == nullptr)
        _spawnPoint = &GetNode();
}

void Tower::Inject(UnitRepositoryFactory& repositories, TowerAttackFactory& attackFactory) {
    _enemyUnitRepository = repositories.GetEnemyRepository(UnitType::PLAYER);
    _towerAttackFactory = &attackFactory;
}

void Tower::Update(float deltaTime) {
    _timer += deltaTime;
    // The wind-up pose starts when less than the preparing time is left: with a cooldown of 2 and
    // 0.5 to prepare, once the timer passes 1.5. It holds while a ready tower waits for a target.
    _unitAnimation.SetPreparingCastStatus(_preparingCastTime > _attackCooldown - _timer);
    if (_timer < _attackCooldown || _enemyUnitRepository == nullptr || _towerAttackFactory == nullptr)
        return;
    BaseUnit* target = _enemyUnitRepository->GetFirstUnitInRange(GetNode().WorldPosition(), _attackRange);
    // The timer is not reset here, so a tower that has finished its cooldown fires in the first
    // update that finds an enemy.
    if (target == nullptr)
        return;
    const NavAgent* agent = target->GetNode().GetComponent<NavAgent>();
    // A target without a NavAgent counts as standing still, and the shot goes straight at its
    // position.
    const glm::vec3 velocity = agent != nullptr ? agent->Velocity() : glm::vec3(0.0f);
    const glm::vec3 start = _spawnPoint->WorldPosition();
    TowerAttackObject& projectile = _towerAttackFactory->GetProjectile();
    projectile.GetNode().SetWorldPosition(start);
    projectile.Configure(_attackDamage, start,
                         LeadPoint(start, target->Position(), velocity, _attackMoveSpeed), _attackMoveSpeed,
                         _attackRange);
    _unitAnimation.TriggerCast();
    // Reset to zero rather than reduced by the cooldown, so time beyond the cooldown is dropped
    // and shots are at least one full cooldown apart.
    _timer = 0;
}

glm::vec3 Tower::LeadPoint(const glm::vec3& start, const glm::vec3& targetPosition, const glm::vec3& velocity,
                           float projectileSpeed) {
    const float speed = glm::length(velocity);
    // Dividing by a near-zero speed would give an unusable direction, so an almost motionless
    // target gets no lead. Example: a target 4.5 away moving at 2, with a projectile speed of 16,
    // gives 4.5 / 18 = 0.25 seconds and a lead of 0.5.
    const glm::vec3 direction = speed > 0.00001f ? velocity / speed : glm::vec3(0.0f);
    // Both speeds add up, so the lead is short of a true intercept; the aim is not revised in flight.
    const float time = glm::length(start - targetPosition) / std::max(speed + projectileSpeed, 0.01f);
    return targetPosition + direction * speed * time;
}

void InjectFallbackTowers(Node& castle, UnitCountTracker& playerUnitCountTracker, IRoundEventProvider& waves,
                          UnitRepositoryFactory& repositories, TowerAttackFactory& attackFactory) {
    std::vector<TowerActivator*> activators;
    castle.GetComponentsInChildren(activators);
    // Each activator subscribes during this call if it is already enabled.
    for (TowerActivator* activator : activators)
        activator->Inject(playerUnitCountTracker, waves);
    // The towers stand in the attacking forms, which are hidden until the towers switch on.
    std::vector<Tower*> towers;
    castle.GetComponentsInChildren(towers);
    for (Tower* tower : towers)
        tower->Inject(repositories, attackFactory);
}

}  // namespace quorvane
