#pragma once
// The four run-time debuffs. Extra damage raises every later hit on the unit by a share; a burn deals a
// share of the ability's live damage at every tick interval, at most once a frame; a slow takes a share of
// the unit's speed; a stun stops the unit, remembering what it was doing, and may fail on its chance.

#include "battle/abilities/debuffs/base_debuff.h"
#include "battle/abilities/debuffs/debuff_effect.h"
#include "battle/combat/damageable.h"
#include "engine/base/handle.h"

namespace quorvane {

class Ability;
class IUnitState;
class StatValue;
class StunDebuffData;
struct NodeTemplate;

class ExtraDamageDebuff : public BaseDebuff {
  public:
    ExtraDamageDebuff(BaseUnit& target, Ability& ability, const NodeTemplate* effect);
    void Tick(float deltaTime) override;
    void Apply() override;
    void Remove() override;

  private:
    Handle<Ability> _ability;
    const NodeTemplate* _extraDamageEffectPrefab;
    DebuffEffect _extraDamageEffect;
    float _extraDamageMultiplier = 0;
};

class FireDebuff : public BaseDebuff {
  public:
    FireDebuff(BaseUnit& target, Ability& ability, const NodeTemplate* effect);
    void Tick(float deltaTime) override;
    void Apply() override;
    void Remove() override;

  private:
    void Burn();

    const NodeTemplate* _fireEffectPrefab;
    Handle<Ability> _ability;
    // The owner that burns it, while that owner's life lasts.
    DamageableHandle _source;
    StatValue& _finalAbilityDamageStat;
    StatValue& _debuffDamagePercentStat;
    StatValue& _tickIntervalStat;
    float _baseDamageValue;
    DebuffEffect _fireEffect;
    float _tickCooldown;
};

class SlowDownDebuff : public BaseDebuff {
  public:
    SlowDownDebuff(BaseUnit& target, Ability& ability, const NodeTemplate* effect);
    void Tick(float deltaTime) override;
    void Apply() override;
    void Remove() override;

  private:
    Handle<Ability> _ability;
    const NodeTemplate* _debuffEffectPrefab;
    DebuffEffect _debuffEffect;
    float _debuffPower = 0;
};

class StunDebuff : public BaseDebuff {
  public:
    StunDebuff(BaseUnit& target, Ability& ability, const StunDebuffData& data, float duration);
    void Tick(float deltaTime) override;
    void Apply() override;
    void Remove() override;
    bool CanBeApplied() override;

  private:
    Handle<Ability> _ability;
    const StunDebuffData& _data;
    DebuffEffect _stunEffect;
    IUnitState* _previousState = nullptr;
};

}  // namespace quorvane
