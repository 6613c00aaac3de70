#pragma once
// Moves where a unit's shots leave from at every cast of its main ability, after the unit has turned to
// its target and before the ability places anything: UnitWeaponPointSwapper alternates between two hands,
// the left-most first, however the model is flipped; UnitWeaponPointListSwapper goes round its points in
// order. Each follows the main ability of the unit's current life, from the moment the unit is ready.
//
// Points are nodes under the unit; a swapper not given them takes its children "FirstPoint" and
// "SecondPoint", or all its children in order.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class Ability;
class BaseUnit;

// What both swappers share: finding the unit, following its main ability, and placing the weapon.
class UnitWeaponPointFollower : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    virtual void FindPoints() = 0;
    // The start of a new ability's casts.
    virtual void ResetOrder() = 0;
    virtual Node* NextPoint() = 0;

  private:
    void TrySubscribe();
    void OnCastStart();

    BaseUnit* _unit = nullptr;
    Ability* _subscribedAbility = nullptr;
    Node* _weaponPoint = nullptr;
    Connection _ready;
    Connection _castStart;
    BOOST_DESCRIBE_CLASS(UnitWeaponPointFollower, (Component), (), (), ())
};

class UnitWeaponPointSwapper : public UnitWeaponPointFollower {
  public:
    UnitWeaponPointSwapper() = default;
    UnitWeaponPointSwapper(Node* firstPoint, Node* secondPoint)
        : _firstPoint(firstPoint), _secondPoint(secondPoint) {}

  protected:
    void FindPoints() override;
    void ResetOrder() override { _useRightSide = false; }
    Node* NextPoint() override;

  private:
    Node* _firstPoint = nullptr;
    Node* _secondPoint = nullptr;
    bool _useRightSide = false;
    BOOST_DESCRIBE_CLASS(UnitWeaponPointSwapper, (UnitWeaponPointFollower), (), (), ())
};

class UnitWeaponPointListSwapper : public UnitWeaponPointFollower {
  public:
    UnitWeaponPointListSwapper() = default;
    explicit UnitWeaponPointListSwapper(std::vector<Node*> points) : _points(std::move(points)) {}

  protected:
    void FindPoints() override;
    void ResetOrder() override { _currentPointIndex = 0; }
    Node* NextPoint() override;

  private:
    std::vector<Node*> _points;
    int _currentPointIndex = 0;
    BOOST_DESCRIBE_CLASS(UnitWeaponPointListSwapper, (UnitWeaponPointFollower), (), (), ())
};

}  // namespace quorvane
