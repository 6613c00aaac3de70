/*
 * Turns a building's bonus count into the size of a node. Enabling the scaler, or a change of the
 * unit's building, leads to Initialize, which finds the tracker, subscribes to it and applies the
 * current count. Later count changes go straight to Apply.
 */
#include "battle/units/scalers/unit_bonus_scalers.h"

#include "battle/units/base_unit.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace quorvane {

void UnitBonusScaler::OnCreated() {
    _target = _scaleTarget.empty() ? &GetNode() : GetNode().Find(_scaleTarget);
    // Taken once at creation, before any scaling here, so a grown size never becomes the base of a
    // later life.
    if (_target != nullptr && ReadsBaseFromTarget())
        _baseScale = _target->LocalScale().x;
}

void UnitBonusScaler::OnEnabled() {
    _unit = GetNode().GetComponent<BaseUnit>();
    if (_unit == nullptr)
        return;
    _buildingChanged = _unit->OnBuildingRuntimeChanged.Connect([this] { Initialize(); });
    Initialize();
}

void UnitBonusScaler::Initialize() {
    // The old building's tracker must stop driving the scale, even when the new one has none.
    _countChanged.Disconnect();
    BuildingRuntime* building = _unit != nullptr ? _unit->GetBuildingRuntime() : nullptr;
    ICountBonusTracker* tracker = building != nullptr && _bonusTrackers != nullptr
                                      ? _bonusTrackers->GetCountTracker(*building, Kind())
                                      : nullptr;
    if (tracker == nullptr)
        return;
    _countChanged = tracker->OnCountChanged().Connect([this](int count) { Apply(count); });
    Apply(tracker->CurrentCount());
}

void UnitBonusScaler::Apply(int count) {
    if (_target == nullptr)
        return;
    // Base 1.5, growth 0.1 and count 5 give 2.25; a maximum of 2 then cuts it to 2, since the cap
    // is absolute and not multiplied by the base.
    float scale = _baseScale * (1 + Growth() * static_cast<float>(count));
    if (const std::optional<float> cap = MaxScale())
        scale = std::min(scale, *cap);
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        _target->SetLocalScale(scale);
        return;
    }
    tweens->KillTweensOf(*_target);
    tweens->Scale(*_target, scale, ScaleDuration).SetEase(Ease::OutBack);
}

void UnitBonusScaler::OnDisabled() {
    _buildingChanged.Disconnect();
    _countChanged.Disconnect();
    if (_target == nullptr || !ResetsOnDisable())
        return;
    // A tween still running would overwrite the base scale set below.
    if (TweenRunner* tweens = GetScene().Service<TweenRunner>())
        tweens->KillTweensOf(*_target);
    _target->SetLocalScale(_baseScale);
}

}  // namespace quorvane
