/*
 * Runs a pooled unit through its lives: Inject, Construct and SetParts prepare the clone, Init
 * starts a life, Update drives it each frame, and Death or a direct ReturnToPool ends it. Damage
 * goes to the health points, which call back into Death; Death tries a revive before anything
 * else. An ability or a debuff can release the unit in the middle of its own call, so the objects
 * of an old life are retired instead of destroyed at once, and Update checks a handle before it
 * goes on.
 */
#include "battle/units/base_unit.h"

#include "battle/abilities/ability_factory.h"
#include "battle/abilities/debuffs/base_debuff.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/spawns/ability_spawn.h"
#include "battle/abilities/targets/target_provider.h"
#include "battle/combat/damage.h"
#include "battle/units/shared_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/states/unit_state_machine_factory.h"
#include "battle/units/targeting/unit_target_holder_factory.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "core/random/random_service.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/gfx/animator.h"
#include "engine/physics/nav_agent.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

namespace quorvane {

BaseUnit::BaseUnit() = default;
BaseUnit::~BaseUnit() = default;

void BaseUnit::Inject(UnitTargetHolderFactory& targetHolderFactory,
                      UnitStateMachineFactory& stateMachineFactory, AbilityFactory& abilityFactory,
                      BattleClock& clock) {
    _unitTargetHolderFactory = &targetHolderFactory;
    _unitStateMachineFactory = &stateMachineFactory;
    _abilityFactory = &abilityFactory;
    _clock = &clock;
    _movement.SetClock(&clock);
}

void BaseUnit::Construct(const UnitData& unitData, UnitRepository& unitRepository,
                         UnitRepository& enemyRepository) {
    Construct(unitData, unitRepository, enemyRepository, unitData.UnitType());
}

void BaseUnit::Construct(const UnitData& unitData, UnitRepository& unitRepository,
                         UnitRepository& enemyRepository, UnitType side) {
    _data = &unitData;
    _side = side;
    _unitRepository = &unitRepository;
    _enemyRepository = &enemyRepository;
    // Needs the factory from Inject, and _side must already be set. The machine is made once here
    // and serves all later lives of the clone.
    _stateMachine = _unitStateMachineFactory->GetUnitStateMachine(*this, _side);
    _animation.SetAnimator(GetNode().GetComponentInChildren<Animator>());
}

void BaseUnit::SetParts(Node* modelTransform, Node* weaponTransform, Node* spawnAnimationTransform,
                        NavAgent* agent) {
    _modelTransform = modelTransform;
    _weaponTransform = weaponTransform;
    _spawnAnimationTransform = spawnAnimationTransform;
    _navMeshAgent = agent;
}

bool BaseUnit::IsPassive() const {
    return _data != nullptr && _data->IsPassive();
}

glm::vec3 BaseUnit::Position() const {
    return GetNode().WorldPosition();
}

// A unit is hit at its own position, wherever the hit comes from.
glm::vec3 BaseUnit::GetDamagePosition(const glm::vec3&) {
    return Position();
}

// Starts a life. The order matters: the target holder has to exist before the abilities that
// receive it, and the unit joins its registry only once health, movement, abilities and state are
// in place.
void BaseUnit::Init(quorvane::SharedUnit& sharedUnit) {
    _sharedUnit = &sharedUnit;
    _isRevived = false;
    // A new life starts from the wave's neutral multipliers; enemy spawners apply theirs after Init.
    DamageMultiplier = 1;
    CastleDamageMultiplier = 1;
    _healthPoints.ResetMultipliers();
    if (_targetHolder)
        _retiredTargetHolders.push_back(std::move(_targetHolder));
    _targetHolder = _unitTargetHolderFactory->GetTargetHolder(*this);

    UnitStats& stats = sharedUnit.UnitStats();
    StatValue& health = stats.GetFinalStat(UnitStatType::HP, 0);
    StatValue& speed = stats.GetFinalStat(UnitStatType::SPEED, 0);
    // Dropping the sandbox values here limits an override to one life; the next one runs on the
    // shared unit's stats again.
    _overrideHealth.reset();
    _overrideSpeed.reset();
    _healthPoints.Initialize(*this, health, [this] { Death(); });
    _movement.Initialize(GetNode(), _modelTransform, speed, _navMeshAgent, _isFlipEnabled);
    BuildAbilities();
    _animation.Reset();
    GetNode().SetActive(true);
    PlaySpawnAnimation();
    // The state machine is kept between lives, so it has to be put back to its first state.
    if (_stateMachine)
        _stateMachine->SetState(_stateMachine->InitialState());
    _unitRepository->AddUnit(*this);
    _isReady = true;
    OnReady();
}

// Grows the part from scale 0 to 1 in 0.4 seconds, for a new life and for a revive alike.
void BaseUnit::PlaySpawnAnimation() {
    if (_spawnAnimationTransform == nullptr)
        return;
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    _spawnAnimationTransform->SetLocalScale(0.0f);
    // Without a tween service nothing would grow the part again, so it goes straight to full size
    // instead of staying at 0.
    if (tweens == nullptr) {
        _spawnAnimationTransform->SetLocalScale(1.0f);
        return;
    }
    // A tween left from an earlier spawn or revive would compete with the new one for the scale.
    tweens->KillTweensOf(*_spawnAnimationTransform);
    tweens->Scale(*_spawnAnimationTransform, 1.0f, SpawnAnimationDuration)
        .SetEase(Ease::OutBack)
        .SetUnscaled();
}

// Moves the filled slots out and leaves them null. Nothing is destroyed here, because one of these
// abilities may be the caller further up the stack.
void BaseUnit::RetireAbilities() {
    for (std::unique_ptr<Ability>* slot :
         {&_mainAbility, &_secondaryAbility, &_deathAbility, &_onDamageReceivedAbility})
        if (*slot)
            _retiredAbilities.push_back(std::move(*slot));
}

void BaseUnit::DetachAbilityHandlers() {
    _mainCastStart.Disconnect();
    _damageReceived.Disconnect();
}

// Gives null for a missing shared ability, so users of the four slots have to check them. It reads
// _sharedUnit and _targetHolder, which Init sets beforehand.
std::unique_ptr<Ability> BaseUnit::BuildAbility(SharedAbility* shared) {
    if (shared == nullptr)
        return nullptr;
    AbilityOwner owner;
    owner.Transform = &GetNode();
    owner.WeaponTransform = _weaponTransform;
    owner.TargetHolder = _targetHolder.get();
    owner.Damageable = this;
    owner.Animation = &_animation;
    // The owner gets the address of the shared stat, not a number read at build time.
    owner.Damage = &_sharedUnit->UnitStats().GetFinalStat(UnitStatType::DAMAGE, 0);
    owner.EnemyRepository = _enemyRepository;
    owner.AllyRepository = _unitRepository;
    owner.Side = _side;
    return _abilityFactory->Get(*shared, owner);
}

void BaseUnit::BuildAbilities() {
    // The cast handler reads _mainAbility, so it is disconnected before that slot is emptied and
    // refilled.
    DetachAbilityHandlers();
    RetireAbilities();
    _mainAbility = BuildAbility(_sharedUnit->MainSharedAbility());
    if (_mainAbility)
        _mainCastStart = _mainAbility->OnCastStart.Connect([this] { OnMainCastStart(); });
    _secondaryAbility = BuildAbility(_sharedUnit->SecondarySharedAbility());
    _deathAbility = BuildAbility(_sharedUnit->DeathSharedAbility());
    _onDamageReceivedAbility = BuildAbility(_sharedUnit->OnDamageReceivedSharedAbility());
    // The hit handler is connected only for a unit with an ability to answer hits; other units do
    // not run OnDamageReceived.
    if (_onDamageReceivedAbility)
        _damageReceived =
            _healthPoints.OnDamageReceived.Connect([this](Damage& damage) { OnDamageReceived(damage); });
}

// Turns the model towards the target as the cast begins; an ability without an enemy target
// provider leaves the facing alone.
void BaseUnit::OnMainCastStart() {
    if (ITargetProvider* enemyTargets = _mainAbility->Modules().EnemyTargetProvider())
        _movement.FlipToTargetPosition(enemyTargets->GetTargetPosition(*_mainAbility).GetPosition());
}

void BaseUnit::OnDamageReceived(Damage& damage) {
    _lastDamageSource = DamageableHandle(damage.Source);
    // Only hits from another unit are answered. A null source or one of a different kind fails the
    // cast and triggers nothing.
    if (dynamic_cast<BaseUnit*>(damage.Source) != nullptr)
        SpawnAtOnce(_onDamageReceivedAbility.get());
}

// Calls the spawn module directly, without going through the ability's Tick. An empty slot is
// ignored, while an ability without a spawn module is logged and has no effect.
void BaseUnit::SpawnAtOnce(Ability* ability) {
    if (ability == nullptr)
        return;
    if (IAbilitySpawn* spawn = ability->Modules().AbilitySpawn())
        spawn->Spawn(*ability);
    else
        log::Error("Ability {} has no spawn module", ability->Data().Guid());
}

// Raises the event even when the record is the same as before.
void BaseUnit::SetBuildingRuntime(BuildingRuntime* record) {
    _buildingRuntime = record;
    OnBuildingRuntimeChanged();
}

void BaseUnit::TakeDamage(Damage& damage) {
    _healthPoints.TakeDamage(damage);
}

void BaseUnit::TakeDebuff(std::unique_ptr<BaseDebuff> debuff) {
    _debuffHolder.Apply(std::move(debuff));
}

void BaseUnit::Update(float deltaTime) {
    // Abilities go before the target holders, so that none outlives the holder it was given.
    _retiredAbilities.clear();
    _retiredTargetHolders.clear();
    // OnPoolRelease retires all handles, so this one also reveals a unit that was released and
    // handed out again within a single call, when _isReady is true once more.
    const Handle<Component> held(this);
    _debuffHolder.Tick(deltaTime);
    // A lethal burn has sent the unit back to its pool inside the tick.
    if (!held || !_isReady || _healthPoints.CurrentHealthPoints() <= 0)
        return;
    _healthPoints.Tick(deltaTime);
    if (_mainAbility)
        _mainAbility->Tick();
    // The ability's tick may have ended this life, and the steps below must not act on the next
    // one.
    if (!held || !_isReady)
        return;
    if (_secondaryAbility)
        _secondaryAbility->Tick();
    if (!held || !_isReady)
        return;
    if (_stateMachine)
        _stateMachine->Update();
}

// Called back by the health points. The death ability spawns and OnDied is raised before the
// return to the pool, because OnPoolRelease takes the unit out of its registry, switches its node
// off and retires its handles.
void BaseUnit::Death() {
    if (TryRevive())
        return;
    SpawnAtOnce(_deathAbility.get());
    _onDied();
    ReturnToPool();
}

// Allows one revive per life, as Init clears _isRevived. A revived unit does not pass through the
// pool: it keeps its abilities, its place in the registry and the handles to it, and OnDied is not
// raised.
bool BaseUnit::TryRevive() {
    if (_isRevived)
        return false;
    UnitStats& stats = _sharedUnit->UnitStats();
    const float chance = stats.GetFinalStat(UnitStatType::REVIVE_CHANCE, 0).Value();
    const float healthPercent = stats.GetFinalStat(UnitStatType::REVIVE_HEALTH_PERCENT, 0).Value();
    // Leaving before the roll means a unit without the revive stats draws nothing from the combat
    // random channel.
    if (chance <= 0 || healthPercent <= 0)
        return false;
    const float roll = RandomService::GetFloat(0, 1, RandomChannels::Combat);
    // With a chance of 0.25, a roll of 0.24 revives and a roll of 0.25 does not.
    if (!(roll < chance))
        return false;
    // Set before the health is restored, so a further death in this life is final.
    _isRevived = true;
    _healthPoints.Revive(healthPercent);
    PlaySpawnAnimation();
    OnRevived();
    log::Info("[Rune] Undying revive {}: roll {:.2f} < {:.2f}, HP {:.0f} / {:.0f}", GetNode().Name(), roll,
              chance, _healthPoints.CurrentHealthPoints(), _healthPoints.MaxHealthPoints());
    return true;
}

// Without a pool manager this does nothing, and the unit stays in play.
void BaseUnit::ReturnToPool() {
    if (_unitPoolManager != nullptr)
        _unitPoolManager->Return(*this);
}

// The mark is cleared when the unit is taken out, not at its release, so MarkAsAbilitySpawned has
// to come after the pool hands the unit over.
void BaseUnit::OnPoolGet() {
    _isAbilitySpawned = false;
}

// Ends a life, whether by death or by a sweep that sends living units back. Clearing _isReady
// first lets an Update still running further up the stack stop at its next check.
void BaseUnit::OnPoolRelease() {
    _isReady = false;
    _buildingRuntime = nullptr;
    OnBuildingRuntimeChanged();
    DetachAbilityHandlers();
    if (_mainAbility)
        _mainAbility->Deactivate();
    if (_secondaryAbility)
        _secondaryAbility->Deactivate();
    _debuffHolder.RemoveAll();
    // Null when the unit is released before Construct has run.
    if (_unitRepository != nullptr)
        _unitRepository->RemoveUnit(*this);
    _healthPoints.Detach();
    _movement.Disable();
    if (_targetHolder)
        _targetHolder->Release();
    _lastDamageSource.Reset();
    // Ends every handle to this life: targets, streaks and followed locations let go of it.
    RetireHandles();
    GetNode().SetActive(false);
}

// Call it after Init, which would discard the override values. Health and movement are detached
// and initialized again on stats this unit owns.
void BaseUnit::OverrideSimulationStats(const UnitBattleSimulationStats& stats) {
    _overrideHealth = std::make_unique<StatValue>(stats.HealthPoints, "");
    _overrideSpeed = std::make_unique<StatValue>(stats.MoveSpeed, "");
    _healthPoints.Detach();
    _healthPoints.Initialize(*this, *_overrideHealth, [this] { Death(); });
    _movement.Disable();
    _movement.Initialize(GetNode(), _modelTransform, *_overrideSpeed, _navMeshAgent, _isFlipEnabled);
    if (_mainAbility) {
        // These numbers are written to the shared ability, not to a copy of this unit's own, so
        // they are not confined to this unit or this life.
        AbilityStats& abilityStats = _mainAbility->Shared().AbilityStats();
        abilityStats.SetBaseStat(AbilityStatType::CAST_RANGE, stats.AttackRange);
        abilityStats.SetBaseStat(AbilityStatType::DAMAGE, stats.AttackDamage);
        abilityStats.SetBaseStat(AbilityStatType::ATTACK_SPEED, stats.AttackSpeed);
        abilityStats.SetBaseStat(AbilityStatType::RADIUS, stats.AttackRadius);
    }
}

}  // namespace quorvane
