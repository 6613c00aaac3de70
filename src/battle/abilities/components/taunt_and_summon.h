#pragma once
// A taunt aura follows its caster, and every enemy unit inside it puts the caster's kind of unit first in
// its choice of targets until it leaves, dies or the ability is deactivated. A summon calls units of its
// kind from the caster side's pools around the caster, sends them into the fight at once and goes.

#include "battle/abilities/objects/ability_object_component.h"
#include "defs/units/unit_data.h"
#include "engine/base/event.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <map>

namespace quorvane {

class BaseUnit;
class Collider;
class Node;

class TauntAura : public AbilityObjectComponent {
  public:
    void OnEnabled() override;
    void OnDisabled() override;
    void ReadyToUse(AbilityObject& abilityObject) override;
    void Update(float deltaTime) override;

    std::size_t TauntedCount() const { return _tauntedUnits.size(); }

  private:
    void OnTriggerEntered(Collider& other);
    void OnTriggerExited(Collider& other);
    void EndTaunt(BaseUnit& unit);
    void OnAbilityDeactivated();
    void EndAllTaunts();

    std::map<BaseUnit*, Connection> _tauntedUnits;
    AbilityObject* _abilityObject = nullptr;
    const UnitData* _priorityUnitData = nullptr;
    Node* _followTransform = nullptr;
    Connection _triggerEntered;
    Connection _triggerExited;
    Connection _deactivated;
    BOOST_DESCRIBE_CLASS(TauntAura, (AbilityObjectComponent), (), (), ())
};

class SpawnUnit : public AbilityObjectComponent {
  public:
    void ReadyToUse(AbilityObject& abilityObject) override;
    void SetUnitData(const UnitData* unitData) {
        _unitData.SetGuid(unitData ? "unit" : "");
        _unitData.SetTarget(unitData);
    }

  private:
    Ref<UnitData> _unitData;
    BOOST_DESCRIBE_CLASS(SpawnUnit, (AbilityObjectComponent), (), (), (_unitData))
};

}  // namespace quorvane
