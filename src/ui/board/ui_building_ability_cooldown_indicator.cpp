/*
 * Follows one cooldown through its events and mirrors its progress in a bar on the overlay canvas.
 * The enabled flag, the cooldown and the component's own active state together decide whether the
 * bar shows, and UpdateVisibility combines them after a change. Without an overlay canvas the
 * value is still tracked, but nothing is drawn.
 */
#include "ui/board/ui_building_ability_cooldown_indicator.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/ability_cooldown.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/board/building_overlay_canvas.h"

namespace quorvane {

UIBuildingAbilityCooldownIndicator::~UIBuildingAbilityCooldownIndicator() = default;

void UIBuildingAbilityCooldownIndicator::OnCreated() {
    const auto* overlay = GetScene().Service<BuildingOverlayCanvas>();
    if (overlay == nullptr)
        return;
    _root = &overlay->AddPinned("UIBuildingAbilityCooldownIndicator", GetNode(), _offset);
    _root->GetComponent<RectTransform>()->SetSizeDelta(_size);
    _slider = std::make_unique<kit::BarParts>(
        kit::AddBar(*_root, "CooldownSlider", overlay->GetTheme(), "icons/hourglass", 0, ""));
    _slider->rect.Stretch();
    _slider->value.GetNode().SetActive(false);
    _root->SetActive(false);
}

void UIBuildingAbilityCooldownIndicator::OnDisabled() {
    if (_root != nullptr)
        _root->SetActive(false);
}

void UIBuildingAbilityCooldownIndicator::OnDestroyed() {
    _cooldownEvents.Clear();
    // The bar was made through the overlay canvas, so it is destroyed explicitly, and the null
    // pointer makes later visibility updates do nothing.
    if (_root != nullptr)
        _root->Destroy();
    _root = nullptr;
}

void UIBuildingAbilityCooldownIndicator::Initialize(Ability& ability) {
    Initialize(ability.Cooldown());
}

void UIBuildingAbilityCooldownIndicator::Initialize(AbilityCooldown& cooldown) {
    // Dropped first, or a former cooldown would go on driving the same bar.
    _cooldownEvents.Clear();
    _cooldown = &cooldown;
    _cooldownEvents += cooldown.OnCooldownChanged.Connect([this] { SetValue(_cooldown->Progress()); });
    _cooldownEvents += cooldown.OnCooldownFinished.Connect([this] { SetValue(1); });
    // The events report only changes, so the present progress is read once by hand.
    SetValue(cooldown.Progress());
    UpdateVisibility();
}

void UIBuildingAbilityCooldownIndicator::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    UpdateVisibility();
}

void UIBuildingAbilityCooldownIndicator::SetValue(float value) {
    // Kept even without a slider, so BarValue still answers.
    _barValue = value;
    if (_slider)
        kit::SetBarAmount(*_slider, value);
}

void UIBuildingAbilityCooldownIndicator::UpdateVisibility() {
    if (_root != nullptr)
        _root->SetActive(IsBarVisible() && IsActiveAndEnabled());
}

}  // namespace quorvane
