/*
 * Shows a building's health as a bar with a number, but only while the building is damaged. Health
 * changes and SetEnabled both lead to UpdateHp, which reads the building afresh, decides on
 * visibility and then fills in the bar. Initialize must be given a building that outlives the
 * connection, as the handler reads it through a stored pointer.
 */
#include "ui/board/ui_building_health_point_indicator.h"

#include "battle/buildings/base_building.h"
#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/board/building_overlay_canvas.h"
#include "ui/kit/kit.h"

namespace quorvane {

UIBuildingHealthPointIndicator::~UIBuildingHealthPointIndicator() = default;

void UIBuildingHealthPointIndicator::OnCreated() {
    const auto* overlay = GetScene().Service<BuildingOverlayCanvas>();
    if (overlay == nullptr)
        return;
    _root = &overlay->AddPinned("UIBuildingHealthPointIndicator", GetNode(), _offset);
    _root->GetComponent<RectTransform>()->SetSizeDelta(_size);
    _slider = std::make_unique<kit::BarParts>(
        kit::AddBar(*_root, "HealthSlider", overlay->GetTheme(), "icons/heart", 1, ""));
    _slider->rect.Stretch();
    // The number takes 70 percent of the bar's height: a bar 20 high gets size 14.
    _slider->value.SetFontSize(_size.y * 0.7f);
    _root->SetActive(false);
}

void UIBuildingHealthPointIndicator::OnDisabled() {
    if (_root != nullptr)
        _root->SetActive(false);
}

void UIBuildingHealthPointIndicator::OnDestroyed() {
    // The handler captures this, so it must not outlive the indicator.
    _healthChanged.Disconnect();
    if (_root != nullptr)
        _root->Destroy();
    _root = nullptr;
}

void UIBuildingHealthPointIndicator::Initialize(BaseBuilding& building) {
    _building = &building;
    _healthChanged = building.HealthPoints().OnHealthPointsChanged.Connect([this](float) { UpdateHp(); });
    UpdateHp();
}

void UIBuildingHealthPointIndicator::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    UpdateHp();
}

bool UIBuildingHealthPointIndicator::IsBarVisible() const {
    if (!_isEnabled || _building == nullptr)
        return false;
    // A building without health points of its own is no target, so its bar would only ever read 0.
    const BuildHealthPoints& hp = _building->HealthPoints();
    // Testing the maximum first keeps the division from a zero divisor. 50 of 100 gives 0.5 and
    // shows the bar; 100 of 100 gives 1 and hides it.
    return hp.MaxHealthPoints() > 0 && hp.CurrentHealthPoints() / hp.MaxHealthPoints() < 1;
}

const std::string& UIBuildingHealthPointIndicator::HpText() const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string none;
    return _slider ? _slider->value.GetText() : none;
}

void UIBuildingHealthPointIndicator::UpdateHp() {
    const bool visible = IsBarVisible() && IsActiveAndEnabled();
    // While the bar is hidden, _barValue keeps the share it last showed.
    if (visible) {
        const BuildHealthPoints& hp = _building->HealthPoints();
        _barValue = hp.MaxHealthPoints() > 0 ? hp.CurrentHealthPoints() / hp.MaxHealthPoints() : 0.0f;
    }
    // Checked after the share is worked out, so _barValue is updated even when there is no overlay
    // to draw on.
    if (_root == nullptr || !_slider)
        return;
    _root->SetActive(visible);
    if (!visible)
        return;
    kit::SetBarAmount(*_slider, _barValue);
    _slider->value.SetText(FormatHealthPoints(_building->HealthPoints().CurrentHealthPoints()));
}

}  // namespace quorvane
