/*
 * Places the unit's weapon node on the next point at each cast start. The base class owns the
 * subscriptions and the placing, while the subclasses choose the point through FindPoints,
 * ResetOrder and NextPoint. The weapon node is read on subscribing to an ability and kept until
 * the next subscription.
 */
#include "battle/units/looks/unit_weapon_point_swappers.h"

#include "battle/abilities/ability.h"
#include "battle/units/base_unit.h"
#include "engine/scene/node.h"

namespace quorvane {

void UnitWeaponPointFollower::OnCreated() {
    _unit = GetNode().GetComponentInParent<BaseUnit>();
    FindPoints();
}

void UnitWeaponPointFollower::OnEnabled() {
    if (_unit == nullptr)
        return;
    _ready = _unit->OnReady.Connect([this] { TrySubscribe(); });
    // The main ability may exist already, in which case waiting for the ready event could miss it.
    TrySubscribe();
}

void UnitWeaponPointFollower::OnDisabled() {
    _ready.Disconnect();
    _castStart.Disconnect();
    // Forgetting the ability lets the next enable subscribe again, and restart the order, even if
    // the ability object is the same.
    _subscribedAbility = nullptr;
}

void UnitWeaponPointFollower::TrySubscribe() {
    Ability* ability = _unit->MainAbility();
    // A repeated ready event with the same ability keeps the one connection and the current place
    // in the order.
    if (ability == nullptr || ability == _subscribedAbility)
        return;
    _castStart.Disconnect();
    _subscribedAbility = ability;
    _weaponPoint = _unit->WeaponTransform();
    _castStart = ability->OnCastStart.Connect([this] { OnCastStart(); });
    ResetOrder();
}

void UnitWeaponPointFollower::OnCastStart() {
    Node* point = NextPoint();
    if (_weaponPoint != nullptr && point != nullptr)
        _weaponPoint->SetWorldPosition(point->WorldPosition());
}

void UnitWeaponPointSwapper::FindPoints() {
    if (_firstPoint == nullptr)
        _firstPoint = GetNode().Find("FirstPoint");
    if (_secondPoint == nullptr)
        _secondPoint = GetNode().Find("SecondPoint");
}

Node* UnitWeaponPointSwapper::NextPoint() {
    if (_firstPoint == nullptr || _secondPoint == nullptr)
        return nullptr;
    // Sides are read in the world at each cast, so a flipped model swaps which hand is left.
    const bool firstIsLeft = _firstPoint->WorldPosition().x < _secondPoint->WorldPosition().x;
    Node* left = firstIsLeft ? _firstPoint : _secondPoint;
    Node* right = firstIsLeft ? _secondPoint : _firstPoint;
    // With points at x 3 and x 1, the casts use 1, 3, 1 and so on.
    Node* point = _useRightSide ? right : left;
    _useRightSide = !_useRightSide;
    return point;
}

void UnitWeaponPointListSwapper::FindPoints() {
    if (!_points.empty())
        return;
    GetNode().ForEachChild([this](Node& child) { _points.push_back(&child); });
}

Node* UnitWeaponPointListSwapper::NextPoint() {
    if (_points.empty())
        return nullptr;
    Node* point = _points[static_cast<std::size_t>(_currentPointIndex) % _points.size()];
    // Three points give 0, 1, 2, 0, so the index stays in range.
    _currentPointIndex = (_currentPointIndex + 1) % static_cast<int>(_points.size());
    return point;
}

}  // namespace quorvane
