#pragma once
// The run-time unit of either side: a pooled scene object made from its definition that owns its health,
// movement and animation, holds up to four abilities built from its shared unit, a target holder, a
// behaviour state machine and its debuffs. Abilities hit it, debuffs land on it, and its side's registry
// holds it while it is in play.
//
// A life runs from Init to the return to the pool. Everything a life subscribes to ends with it, the wave
// multipliers start from 1 again, and handles to the unit go null at the return, so nothing from an earlier
// life (a projectile's target, a streak, a late timer) reaches the next one.

#include "battle/abilities/ability.h"
#include "battle/abilities/debuffs/debuff_holder.h"
#include "battle/combat/damageable.h"
#include "battle/units/unit_animation.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_movement.h"
#include "core/pools/pool_element.h"
#include "defs/units/unit_types.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace quorvane {

class AbilityFactory;
class BaseUnitStateMachine;
class BaseUnitTargetHolder;
class BattleClock;
class NavAgent;
class SharedUnit;
class Skin2D;
class TweenRunner;
class UnitData;
class UnitPoolManager;
class UnitRepository;
class UnitStateMachineFactory;
class UnitTargetHolderFactory;
struct UnitBattleSimulationStats;

// The building record that holds a unit; only the board knows what it is.
class BuildingRuntime;

class BaseUnit : public Component, public IPoolElement, public IDamageable, public IDebuffable {
  public:
    static constexpr float SpawnAnimationDuration = 0.4f;

    BaseUnit();
    ~BaseUnit() override;

    // Set-up, once per clone.
    void Inject(UnitTargetHolderFactory& targetHolderFactory, UnitStateMachineFactory& stateMachineFactory,
                AbilityFactory& abilityFactory, BattleClock& clock);
    void Construct(const UnitData& unitData, UnitRepository& unitRepository, UnitRepository& enemyRepository);
    // On a side other than its definition's: a board of either side may field any unit.
    void Construct(const UnitData& unitData, UnitRepository& unitRepository, UnitRepository& enemyRepository,
                   UnitType side);
    // Authored parts of the template; found by name when the template does not say.
    void SetParts(Node* modelTransform, Node* weaponTransform, Node* spawnAnimationTransform,
                  NavAgent* agent);
    void SetSide(UnitType side) { _side = side; }
    // The template's sprite skin, flashed by hits and greyed by stuns; none: the looks stay as drawn.
    void SetSkin(Skin2D* skin) {
        _skin = skin;
        _animation.SetSkin(skin);
    }

    // Spawning and run-time.
    void SetUnitPoolManager(UnitPoolManager* poolManager) { _unitPoolManager = poolManager; }
    void Init(quorvane::SharedUnit& sharedUnit);
    void SetBuildingRuntime(BuildingRuntime* record);
    void ApplyHealthMultiplier(float multiplier) { _healthPoints.ApplyMultiplier(multiplier); }
    void ApplyDamageMultiplier(float multiplier) { DamageMultiplier = multiplier; }
    void ApplyCastleDamageMultiplier(float multiplier) { CastleDamageMultiplier = multiplier; }
    void Kill() { _healthPoints.ForceKill(); }
    void ReturnToPool();
    void MarkAsAbilitySpawned() { _isAbilitySpawned = true; }
    void OverrideSimulationStats(const UnitBattleSimulationStats& stats);

    // IPoolElement.
    void OnPoolGet() override;
    void OnPoolRelease() override;

    // IDamageable.
    Event<>& OnDied() override { return _onDied; }
    void TakeDamage(Damage& damage) override;
    Node& GetTransform() override { return GetNode(); }
    glm::vec3 GetDamagePosition(const glm::vec3& sourcePosition) override;
    bool CanTakeDamage() const override { return _healthPoints.CurrentHealthPoints() > 0; }
    bool CanBeTargeted() const override { return _isTargetable; }
    IDamageable* LastDamageSource() const override { return _lastDamageSource.Get(); }
    const Trackable& Lifetime() const override { return *this; }

    // IDebuffable.
    void TakeDebuff(std::unique_ptr<BaseDebuff> debuff) override;

    void Update(float deltaTime) override;

    Event<> OnReady;
    Event<> OnRevived;
    Event<> OnBuildingRuntimeChanged;

    glm::vec3 Position() const;
    const UnitData* Data() const { return _data; }
    quorvane::SharedUnit* SharedUnit() const { return _sharedUnit; }
    UnitType Side() const { return _side; }
    bool IsPassive() const;
    bool IsReady() const { return _isReady; }
    bool IsAbilitySpawned() const { return _isAbilitySpawned; }
    bool IsRevived() const { return _isRevived; }
    BuildingRuntime* GetBuildingRuntime() const { return _buildingRuntime; }
    UnitHealthPoints& HealthPoints() { return _healthPoints; }
    const UnitHealthPoints& HealthPoints() const { return _healthPoints; }
    UnitMovement& Movement() { return _movement; }
    UnitAnimation& Animation() { return _animation; }
    Skin2D* Skin() const { return _skin; }
    BaseUnitTargetHolder* TargetHolder() const { return _targetHolder.get(); }
    BaseUnitStateMachine* GetStateMachine() const { return _stateMachine.get(); }
    UnitRepository* EnemyRepository() const { return _enemyRepository; }
    UnitRepository* AllyRepository() const { return _unitRepository; }
    DebuffHolder& Debuffs() { return _debuffHolder; }
    BattleClock* Clock() const { return _clock; }
    Ability* MainAbility() const { return _mainAbility.get(); }
    Ability* SecondaryAbility() const { return _secondaryAbility.get(); }
    Ability* DeathAbility() const { return _deathAbility.get(); }
    Ability* OnDamageReceivedAbility() const { return _onDamageReceivedAbility.get(); }
    Node* ModelTransform() const { return _modelTransform; }
    Node* WeaponTransform() const { return _weaponTransform; }

    float DamageMultiplier = 1;
    float CastleDamageMultiplier = 1;

  private:
    void BuildAbilities();
    std::unique_ptr<Ability> BuildAbility(SharedAbility* shared);
    void DetachAbilityHandlers();
    void RetireAbilities();
    void OnMainCastStart();
    void OnDamageReceived(Damage& damage);
    void Death();
    bool TryRevive();
    void PlaySpawnAnimation();
    void SpawnAtOnce(Ability* ability);

    Node* _modelTransform = nullptr;
    Node* _weaponTransform = nullptr;
    Node* _spawnAnimationTransform = nullptr;
    NavAgent* _navMeshAgent = nullptr;
    bool _isFlipEnabled = true;

    Event<> _onDied;
    UnitPoolManager* _unitPoolManager = nullptr;
    UnitRepository* _unitRepository = nullptr;
    UnitRepository* _enemyRepository = nullptr;
    UnitTargetHolderFactory* _unitTargetHolderFactory = nullptr;
    UnitStateMachineFactory* _unitStateMachineFactory = nullptr;
    AbilityFactory* _abilityFactory = nullptr;
    BattleClock* _clock = nullptr;
    DebuffHolder _debuffHolder;
    std::unique_ptr<BaseUnitStateMachine> _stateMachine;
    bool _isTargetable = true;

    UnitHealthPoints _healthPoints;
    UnitMovement _movement;
    UnitAnimation _animation;
    Skin2D* _skin = nullptr;
    const UnitData* _data = nullptr;
    quorvane::SharedUnit* _sharedUnit = nullptr;
    BuildingRuntime* _buildingRuntime = nullptr;
    std::unique_ptr<BaseUnitTargetHolder> _targetHolder;
    std::unique_ptr<Ability> _mainAbility;
    std::unique_ptr<Ability> _secondaryAbility;
    std::unique_ptr<Ability> _deathAbility;
    std::unique_ptr<Ability> _onDamageReceivedAbility;
    // The previous life's abilities and holder: a call of theirs may still be unwinding when a death hands
    // this unit out again, so they end at the unit's next frame instead.
    std::vector<std::unique_ptr<Ability>> _retiredAbilities;
    std::vector<std::unique_ptr<BaseUnitTargetHolder>> _retiredTargetHolders;
    // Sandbox overrides of health and speed, kept alive while the unit uses them.
    std::unique_ptr<StatValue> _overrideHealth;
    std::unique_ptr<StatValue> _overrideSpeed;
    DamageableHandle _lastDamageSource;
    Connection _mainCastStart;
    Connection _damageReceived;
    bool _isReady = false;
    bool _isAbilitySpawned = false;
    bool _isRevived = false;
    UnitType _side = UnitType::ENEMY;
};

// Every unit template carries this kind; it adds nothing to the base.
class DefaultUnit : public BaseUnit {};

// The sandbox's per-side override of a unit's numbers.
struct UnitBattleSimulationStats {
    float AttackDamage = 0;
    float AttackCooldown = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    float HealthPoints = 0;
    float MoveSpeed = 0;
    float AttackRadius = 0;
};

}  // namespace quorvane
