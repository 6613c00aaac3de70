#include "battle/units/unit_health_point_indicator.h"

#include "battle/units/base_unit.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>

namespace quorvane {

void UnitHealthPointIndicator::OnCreated() {
    FindUnit();
    if (_slider == nullptr)
        _slider = GetNode().GetComponentInChildren<Slider>();
    if (_hpText == nullptr)
        _hpText = GetNode().GetComponentInChildren<Text>();
}

void UnitHealthPointIndicator::SetParts(Slider* slider, Text* hpText) {
    _slider = slider;
    _hpText = hpText;
}

void UnitHealthPointIndicator::FindUnit() {
    if (_unit == nullptr && GetNode().Parent() != nullptr)
        _unit = GetNode().Parent()->GetComponentInParent<BaseUnit>();
}

void UnitHealthPointIndicator::OnEnabled() {
    // A bar that hides itself here never starts, so it takes its subscription now.
    if (_unit != nullptr && _unit->IsReady()) {
        Subscribe();
        Refresh();
    }
}

void UnitHealthPointIndicator::Start() {
    if (_unit == nullptr)
        return;
    if (_unit->IsReady()) {
        Refresh();
        Subscribe();
        return;
    }
    _ready = _unit->OnReady.Connect([this] {
        Refresh();
        Subscribe();
    });
}

void UnitHealthPointIndicator::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    FindUnit();
    if (_unit != nullptr && _unit->IsReady()) {
        Refresh();
        Subscribe();
    }
}

void UnitHealthPointIndicator::Subscribe() {
    if (_isSubscribed)
        return;
    _isSubscribed = true;
    _healthChanged = _unit->HealthPoints().OnHealthPointsChanged.Connect([this](float) { Refresh(); });
}

void UnitHealthPointIndicator::Refresh() {
    const UnitHealthPoints& health = _unit->HealthPoints();
    const float share = health.CurrentHealthPoints() / health.MaxHealthPoints();
    const bool visible = _isEnabled && share < 1;
    // Hiding its node leaves this component listening, so the first hit shows it again.
    GetNode().SetActive(visible);
    if (!visible)
        return;
    if (_slider != nullptr)
        _slider->SetValue(share, false);
    if (_hpText != nullptr)
        _hpText->SetText(fmt::format("{}", static_cast<int>(health.CurrentHealthPoints())));
}

}  // namespace quorvane
