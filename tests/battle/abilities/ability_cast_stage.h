#pragma once
// A stage for casting any ability outside a unit's own behaviour: a caster of the chosen side with the
// ability built for it, a wounded ally beside it and enemies in front, one close enough for a melee hit
// unless the stage is set for ranged casts only.
// What the ability did shows as a change of any unit's health, a unit more or less, or an enemy that now
// seeks the caster first (a taunt).

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_factory.h"
#include "battle/abilities/ability_owner.h"
#include "battle/abilities/shared_ability.h"
#include "battle/abilities/shared_ability_factory.h"
#include "battle/battle_fixture.h"
#include "battle/combat/damage.h"
#include "battle/environment/world_bounds.h"
#include "battle/units/base_unit.h"
#include "battle/units/targeting/unit_priority_order.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_repository.h"
#include "core/values/stat_value.h"
#include "defs/abilities/ability_data.h"

#include <map>
#include <memory>
#include <vector>

namespace quorvane::test {

inline BattleSetup WithPlayField(const WorldBounds& field, const WorldBounds& screen) {
    BattleSetup setup;
    setup.environmentBounds = &field;
    setup.screenBounds = &screen;
    return setup;
}

class AbilityCastStage {
  public:
    AbilityCastStage(BattleScene& scene, const AbilityData& data, UnitType side, bool withMeleeTarget = true)
        : _scene(scene) {
        quorvane::Battle& battle = scene.Battle();
        const bool player = side == UnitType::PLAYER;
        const char* own = player ? "unit.knight" : "enemy.goblin";
        const char* other = player ? "enemy.goblin" : "unit.knight";
        const float ahead = player ? 1.0f : -1.0f;
        caster = &scene.Spawn(own, {0, 0, -3 * ahead});
        BaseUnit& wounded = scene.Spawn(own, {1, 0, -3.5f * ahead});
        Damage wound(5, 5, wounded.Position(), nullptr, RangeType::MELEE, DamageType::DEFAULT);
        wounded.TakeDamage(wound);
        for (int i = 0; i < 3; ++i)
            enemies.push_back(&scene.Spawn(
                other, {0.8f * static_cast<float>(i - 1), 0, ahead * 0.4f * static_cast<float>(i)}));
        // Close enough for a melee hit, inside every cast range.
        if (withMeleeTarget)
            enemies.push_back(&scene.Spawn(other, {0, 0, -1.9f * ahead}));
        caster->TargetHolder()->SetCurrentTarget(enemies.back());
        scene.Step();

        _shared = EnemySharedAbilityFactory(battle.AbilityObjects()).Get(data);
        _shared->InitializeDamage(_damage);
        AbilityOwner owner;
        owner.Transform = &caster->GetNode();
        owner.TargetHolder = caster->TargetHolder();
        owner.Damageable = caster;
        owner.Damage = &_damage;
        owner.EnemyRepository = player ? &battle.EnemyUnits() : &battle.PlayerUnits();
        owner.AllyRepository = player ? &battle.PlayerUnits() : &battle.EnemyUnits();
        owner.Side = side;
        ability = battle.Abilities().Get(*_shared, owner);
        _before = HealthOfAll();
    }

    // Sturdy enemies on both flanks of the way up the field from the caster, whichever its side, where
    // strikes that land beside their path (the airship's rockets) find them.
    void FlankThePath() {
        const bool player = caster->Side() == UnitType::PLAYER;
        for (float step = 1; step <= 6; step += 1)
            for (const float x : {-2.0f, 2.0f}) {
                BaseUnit& flank = _scene.Spawn(player ? "enemy.goblin" : "unit.knight",
                                               caster->Position() + glm::vec3(x, 0, step));
                flank.ApplyHealthMultiplier(100);
                enemies.push_back(&flank);
            }
        _scene.Step();
        _before = HealthOfAll();
    }

    // Casts on every frame's tick until the ability has had an effect; false when it never did.
    bool CastUntilEffect(float maxSeconds) {
        ability->Activate();
        return _scene.StepUntil(
            [&] {
                ability->Tick();
                return HealthOfAll() != _before || IsAnyEnemyTaunted();
            },
            maxSeconds);
    }
    void CastFor(float seconds) {
        ability->Activate();
        _scene.StepUntil(
            [&] {
                ability->Tick();
                return false;
            },
            seconds);
    }

    BaseUnit* caster = nullptr;
    std::vector<BaseUnit*> enemies;
    std::unique_ptr<Ability> ability;

  private:
    bool IsAnyEnemyTaunted() const {
        for (const BaseUnit* enemy : enemies) {
            const auto& order = enemy->TargetHolder()->PriorityOrder().PriorityOrder();
            if (!order.empty() && order.front() == caster->Data())
                return true;
        }
        return false;
    }
    std::map<const BaseUnit*, float> HealthOfAll() const {
        std::map<const BaseUnit*, float> health;
        for (UnitRepository* side : {&_scene.Battle().PlayerUnits(), &_scene.Battle().EnemyUnits()})
            for (const BaseUnit* unit : side->Units())
                health[unit] = unit->HealthPoints().CurrentHealthPoints();
        return health;
    }

    BattleScene& _scene;
    StatValue _damage{10, "Damage"};
    std::unique_ptr<SharedAbility> _shared;
    std::map<const BaseUnit*, float> _before;
};

}  // namespace quorvane::test
