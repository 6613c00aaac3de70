/*
 * Refresh is the centre: it works out the health share, shows or hides the bar and writes the
 * values. Start, OnEnabled, SetEnabled and the unit's OnReady lead to it and to a single
 * subscription, which then calls it on each health change. Refresh needs a unit, so its callers
 * check for one first.
 */
#include "battle/units/unit_health_point_indicator.h"

#include "battle/units/base_unit.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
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
    // Either part is enough to count as the template's own bar, and then the interface is not
    // asked for one.
    if (_slider != nullptr || _hpText != nullptr)
        return;
    if (auto* factory = GetScene().Service<IUnitHealthBarFactory>()) {
        const IUnitHealthBarFactory::Parts parts = factory->AddHealthBar(GetNode());
        _view = parts.root;
        _slider = parts.slider;
        _hpText = parts.hpText;
        ShowView(false);
    }
}

void UnitHealthPointIndicator::SetParts(Slider* slider, Text* hpText) {
    _slider = slider;
    _hpText = hpText;
}

// The search starts at the parent node and runs again on later calls until a unit is found.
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

// The unit went back to its pool, or the bar hid its own node: the interface's bar goes with it.
void UnitHealthPointIndicator::OnDisabled() {
    ShowView(false);
}

void UnitHealthPointIndicator::OnDestroyed() {
    _ready.Disconnect();
    _healthChanged.Disconnect();
    // The interface's bar is not part of this node, so it is destroyed here, unless the handle
    // shows that it is already gone.
    if (Node* view = _view.Get())
        view->Destroy();
    _view.Reset();
}

void UnitHealthPointIndicator::Start() {
    if (_unit == nullptr)
        return;
    if (_unit->IsReady()) {
        Refresh();
        Subscribe();
        return;
    }
    // The unit has no health to show yet, so the first refresh waits for it to be ready.
    _ready = _unit->OnReady.Connect([this] {
        Refresh();
        Subscribe();
    });
}

void UnitHealthPointIndicator::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Looked up here too, so that the switch also works before OnCreated has found the unit.
    FindUnit();
    if (_unit != nullptr && _unit->IsReady()) {
        Refresh();
        Subscribe();
    }
}

bool UnitHealthPointIndicator::IsBarShown() const {
    if (!GetNode().IsActiveInHierarchy())
        return false;
    const Node* view = _view.Get();
    // Without an interface bar, the node's own state is the whole answer.
    return view == nullptr || view->IsActiveSelf();
}

void UnitHealthPointIndicator::Subscribe() {
    // Several paths lead here, in no fixed order; the first one connects and the rest return.
    if (_isSubscribed)
        return;
    _isSubscribed = true;
    _healthChanged = _unit->HealthPoints().OnHealthPointsChanged.Connect([this](float) { Refresh(); });
}

void UnitHealthPointIndicator::ShowView(bool visible) {
    if (Node* view = _view.Get())
        view->SetActive(visible);
}

void UnitHealthPointIndicator::Refresh() {
    const UnitHealthPoints& health = _unit->HealthPoints();
    // 75 of 100 points give 0.75 and show the bar; 100 of 100 give 1 and hide it.
    const float share = health.CurrentHealthPoints() / health.MaxHealthPoints();
    const bool visible = _isEnabled && share < 1;
    // Hiding its node leaves this component listening, so the first hit shows it again.
    GetNode().SetActive(visible);
    // Under an inactive parent the node stays inactive in the hierarchy even after
    // SetActive(true), and the interface's bar, which hangs elsewhere, must be hidden to match.
    ShowView(visible && GetNode().IsActiveInHierarchy());
    if (!visible)
        return;
    if (_slider != nullptr)
        _slider->SetValue(share, false);
    // The cast drops the fraction, so 41.9 points read 41 and 0.6 reads 0.
    if (_hpText != nullptr)
        _hpText->SetText(fmt::format("{}", static_cast<int>(health.CurrentHealthPoints())));
}

}  // namespace quorvane
