#pragma once
// The castle's fallback towers. Each has an idle and an attacking form; TowerActivator shows the
// attacking forms from the moment the player's last unit is gone until the next wave starts, and a
// Tower, while its node is active, shoots the closest enemy in range on a fixed cooldown, leading a
// moving target. They stand beside the castle and are not buildings of the board.

#include "battle/units/unit_animation.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace quorvane {

class IRoundEventProvider;
class TowerAttackFactory;
class UnitCountTracker;
class UnitRepository;
class UnitRepositoryFactory;

class TowerStateSwitcher : public Component {
  public:
    static constexpr const char* IdleNodeName = "Idle";
    static constexpr const char* AttackNodeName = "Attack";

    void OnCreated() override;
    void SetAttackState() { Show(false); }
    void SetIdleState() { Show(true); }

  private:
    void Show(bool idle);

    Node* _idleStateTower = nullptr;
    Node* _attackStateTower = nullptr;
    BOOST_DESCRIBE_CLASS(TowerStateSwitcher, (Component), (), (), ())
};

class TowerActivator : public Component {
  public:
    // The switchers are those below the activator.
    void Inject(UnitCountTracker& playerUnitCountTracker, IRoundEventProvider& waves);
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsTowersActivated() const { return _isTowersActivated; }

  private:
    void Subscribe();
    void OnUnitCountChanged(int count);
    void OnWaveStarted();

    std::vector<TowerStateSwitcher*> _towerStateSwitchers;
    UnitCountTracker* _playerUnitCountTracker = nullptr;
    IRoundEventProvider* _waveSystem = nullptr;
    bool _isTowersActivated = false;
    Connections _connections;
    BOOST_DESCRIBE_CLASS(TowerActivator, (Component), (), (), ())
};

class Tower : public Component {
  public:
    static constexpr const char* SpawnPointNodeName = "SpawnPoint";

    void OnCreated() override;
    // The enemies are those opposing the player.
    void Inject(UnitRepositoryFactory& repositories, TowerAttackFactory& attackFactory);
    void Update(float deltaTime) override;
    void ResetCooldown() { _timer = 0; }

    // Where a shot from the start aims at a target at the position moving with the velocity.
    static glm::vec3 LeadPoint(const glm::vec3& start, const glm::vec3& targetPosition,
                               const glm::vec3& velocity, float projectileSpeed);

  private:
    float _attackDamage = 10;
    float _attackMoveSpeed = 16;
    float _attackCooldown = 2;
    float _attackRange = 5;
    float _preparingCastTime = 0.5f;
    Node* _spawnPoint = nullptr;
    UnitAnimation _unitAnimation;
    UnitRepository* _enemyUnitRepository = nullptr;
    TowerAttackFactory* _towerAttackFactory = nullptr;
    float _timer = 0;
    BOOST_DESCRIBE_CLASS(Tower, (Component), (), (),
                         (_attackDamage, _attackMoveSpeed, _attackCooldown, _attackRange, _preparingCastTime))
};

// Hands the fallback towers under a castle's node what they work with: the activator the player's unit
// count and the round starts, each tower the enemies and the scene's projectiles. The player's castle
// alone gets them, since a tower shoots at the player's enemies.
void InjectFallbackTowers(Node& castle, UnitCountTracker& playerUnitCountTracker, IRoundEventProvider& waves,
                          UnitRepositoryFactory& repositories, TowerAttackFactory& attackFactory);

}  // namespace quorvane
