#pragma once
// How the owner of an ability (a unit or a building) describes itself to it: where it stands and casts
// from, whom it targets, what it is when hit back, how it animates, its damage stat, both sides'
// registries and its side. Set once when the ability is built.

#include "defs/units/unit_types.h"

namespace quorvane {

class BaseTargetHolder;
class IAbilityOwnerAnimation;
class IDamageable;
class Node;
class StatValue;
class UnitRepository;

struct AbilityOwner {
    Node* Transform = nullptr;
    // Null: cast from the transform.
    Node* WeaponTransform = nullptr;
    BaseTargetHolder* TargetHolder = nullptr;
    IDamageable* Damageable = nullptr;
    IAbilityOwnerAnimation* Animation = nullptr;
    StatValue* Damage = nullptr;
    UnitRepository* EnemyRepository = nullptr;
    UnitRepository* AllyRepository = nullptr;
    UnitType Side = UnitType::PLAYER;
};

}  // namespace quorvane
