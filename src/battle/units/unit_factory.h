#pragma once
// Makes a unit of a definition in the battle scene: its template when it has one, otherwise the standard
// body (a walking agent, a collider on its side's layer, a model with the definition's rig and an
// animator), then wires it to the battle's services, its registries and the damage numbers. A template
// need only write what sets its unit apart (a move, a scaler, a turning part): the factory adds the parts
// of the standard body it lacks, and hands the template's parts their battle services before the unit's
// first life.

#include "defs/units/unit_types.h"

#include <glm/vec3.hpp>

namespace quorvane {

class AbilityFactory;
class BaseUnit;
class BattleClock;
class Damage;
class Node;
class Scene;
class UnitData;
class UnitRepositoryFactory;
class UnitStateMachineFactory;
class UnitTargetHolderFactory;

// Gives the parts of a unit template (its moves and scalers) the battle services they use.
class IUnitPartInjector {
  public:
    virtual ~IUnitPartInjector() = default;
    virtual void InjectParts(Node& unitRoot) = 0;
};

// Where hits and heals are shown as floating numbers; a heal on the opponent's side of a fight between two
// boards is outlined in that side's colour.
class IDamageNumbers {
  public:
    virtual ~IDamageNumbers() = default;
    virtual void ShowDamage(const Damage& damage) = 0;
    virtual void ShowEnemySideDamage(const Damage& damage) { ShowDamage(damage); }
};

class UnitFactory {
  public:
    static constexpr float DefaultAgentRadius = 0.45f;
    static constexpr float DefaultColliderRadius = 0.4f;

    UnitFactory(Scene& scene, Node* parent, UnitRepositoryFactory& repositories,
                UnitTargetHolderFactory& targetHolderFactory, UnitStateMachineFactory& stateMachineFactory,
                AbilityFactory& abilityFactory, BattleClock& clock, IDamageNumbers* damageNumbers = nullptr)
        : _scene(scene),
          _parent(parent),
          _unitRepositoryFactory(repositories),
          _targetHolderFactory(targetHolderFactory),
          _stateMachineFactory(stateMachineFactory),
          _abilityFactory(abilityFactory),
          _clock(clock),
          _damageNumbers(damageNumbers) {}
    virtual ~UnitFactory() = default;

    virtual BaseUnit* CreateUnit(const UnitData& unitData);
    // Set once the services the parts need exist; none: parts stay without them.
    void SetPartInjector(IUnitPartInjector* injector) { _partInjector = injector; }

  protected:
    // The side the unit fights on: in a stage, its definition's.
    virtual UnitType SideOf(const UnitData& unitData) const;
    // Whether its units' heals show as the opponent's: in a stage, never.
    virtual bool ShowsEnemySideHeals() const { return false; }

  private:
    Node& Instantiate(const UnitData& unitData);
    // Adds whatever of the standard body the node lacks.
    void CompleteBody(Node& root, const UnitData& unitData);

    Scene& _scene;
    Node* _parent;
    UnitRepositoryFactory& _unitRepositoryFactory;
    UnitTargetHolderFactory& _targetHolderFactory;
    UnitStateMachineFactory& _stateMachineFactory;
    AbilityFactory& _abilityFactory;
    BattleClock& _clock;
    IDamageNumbers* _damageNumbers;
    IUnitPartInjector* _partInjector = nullptr;
};

}  // namespace quorvane
