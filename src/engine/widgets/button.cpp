/*
 * Turns pointer calls into button events, claiming every call even while input is refused.
 */
#include "engine/widgets/button.h"

namespace quorvane {

bool Button::OnPointerDown(const PointerData&) {
    if (!IsInteractable())
        return true;
    _pressed = true;
    onDown();
    return true;
}

bool Button::OnPointerUp(const PointerData&) {
    // The flag is cleared before the check, so a release that comes while input is refused still
    // ends the press, without onUp.
    const bool was = _pressed;
    _pressed = false;
    if (was && IsInteractable())
        onUp();
    return true;
}

bool Button::OnPointerEnter(const PointerData&) {
    if (IsInteractable())
        onEnter();
    return true;
}

bool Button::OnPointerExit(const PointerData&) {
    if (IsInteractable())
        onExit();
    return true;
}

bool Button::OnPointerClick(const PointerData&) {
    if (IsInteractable())
        onClick();
    return true;
}

}  // namespace quorvane
