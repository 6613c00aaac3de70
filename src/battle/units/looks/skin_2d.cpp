/*
 * Drives the flash, saturation and white amounts of the drawables gathered once in OnCreated.
 * Flash only starts a timer; Update turns the timer into an amount each frame and SetFlashAmount
 * writes it out. Saturation and whitening both pass through ApplyMaterialVariant, which remembers
 * the last pair and skips a repeat. A drawable added under the node later is not in the list and
 * gets none of these amounts.
 */
#include "battle/units/looks/skin_2d.h"

#include "engine/gfx/drawable.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {
namespace {

// The tolerance is relative, with a tiny absolute floor. Against 0 the relative part can't pass,
// so only values below about 9.4e-38 count as zero, and a flash amount of 0.001 is still written.
bool Approximately(float a, float b) {
    const float difference = std::fabs(b - a);
    return difference <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

void Skin2D::OnCreated() {
    _spriteRenderers.clear();
    GetNode().GetComponentsInChildren(_spriteRenderers);
}

void Skin2D::OnDisabled() {
    _flashTime = -1;
    SetFlashAmount(0);
}

void Skin2D::Flash() {
    // A flash over a running one starts again from 0.
    _flashTime = 0;
    SetFlashAmount(0);
}

// Up to the target and back down, each half eased in and out.
void Skin2D::Update(float deltaTime) {
    if (_flashTime < 0)
        return;
    _flashTime += deltaTime;
    // A duration of zero or less ends the flash here, before the division below.
    if (_flashTime >= 2 * _flashDuration || _flashDuration <= 0) {
        _flashTime = -1;
        SetFlashAmount(0);
        return;
    }
    const float pass = _flashTime / _flashDuration;
    // With a duration of 0.125, 0.1875 seconds in gives a pass of 1.5 and a progress of 0.5,
    // halfway back down.
    const float progress = pass < 1 ? pass : 2 - pass;
    SetFlashAmount(_flashTargetValue * EaseValue(Ease::InOutSine, progress));
}

void Skin2D::SetFlashAmount(float value) {
    _flashAmount = value;
    const bool isZero = Approximately(value, 0);
    if (isZero && !_hasPropertyBlock)
        return;
    for (Drawable* renderer : _spriteRenderers)
        renderer->SetFlashAmount(isZero ? DEFAULT_FLASH_AMOUNT : value);
    _hasPropertyBlock = !isZero;
}

void Skin2D::SetActiveState(bool isActive) {
    if (isActive)
        ApplyMaterialVariant(DEFAULT_SATURATION, DEFAULT_WHITE_AMOUNT);
    else
        ApplyMaterialVariant(INACTIVE_SATURATION, INACTIVE_WHITE_AMOUNT);
}

void Skin2D::SetSaturation(float value) {
    ApplyMaterialVariant(value, _whiteAmount);
}

void Skin2D::ApplyMaterialVariant(float saturation, float whiteAmount) {
    if (Approximately(saturation, _saturation) && Approximately(whiteAmount, _whiteAmount))
        return;
    _saturation = saturation;
    _whiteAmount = whiteAmount;
    for (Drawable* renderer : _spriteRenderers) {
        renderer->SetSaturation(saturation);
        renderer->SetWhiteAmount(whiteAmount);
    }
}

}  // namespace quorvane
