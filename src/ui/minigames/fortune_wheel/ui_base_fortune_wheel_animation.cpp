/*
 * Moves the lights round the ring as a chain of routines: RotateWheel runs the full laps,
 * RotateWheelCompleted brings out the stars, and RotateWheelToSelected walks on to a winner and
 * hands it to the presentation. Setup must come before any spin and RefreshElements before each
 * one. All steps share one delay, which UpdateDelay takes from the curve after each wait.
 */
#include "ui/minigames/fortune_wheel/ui_base_fortune_wheel_animation.h"

#include "engine/scene/node.h"

#include "core/sound/audio_service.h"
#include "engine/loop/routine_runner.h"
#include "engine/scene/scene.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"

namespace quorvane {

void UIBaseFortuneWheelAnimation::Setup(std::vector<UIFortuneWheelElement*> elements,
                                        FortuneWheelSystem& system, Curve delayCurve) {
    _elements = std::move(elements);
    _system = &system;
    _animationDelayCurve = std::move(delayCurve);
}

void UIBaseFortuneWheelAnimation::RefreshElements() {
    // The delay carries over from the last spin; the curve starts again.
    _elapsedTime = 0;
    SetUpSlots();
    HideEffects();
}

void UIBaseFortuneWheelAnimation::OnDisabled() {
    if (RoutineRunner* routines = GetScene().Service<RoutineRunner>())
        routines->StopAll(*this);
    HideEffects();
}

void UIBaseFortuneWheelAnimation::HideEffects() {
    if (_starsEffects != nullptr)
        _starsEffects->SetActive(false);
}

Routine UIBaseFortuneWheelAnimation::RotateWheelCompleted(int startIndex) {
    if (_starsEffects != nullptr)
        _starsEffects->SetActive(true);
    co_await RotateWheelToSelected(startIndex);
}

// Wraps any number onto the ring, negative ones too: of sixteen slots, 17 gives 1 and -1 gives 15.
// It needs at least one slot.
UIFortuneWheelElement& UIBaseFortuneWheelAnimation::Element(int index) const {
    const int count = SlotCount();
    return *_elements[static_cast<std::size_t>(((index % count) + count) % count)];
}

void UIBaseFortuneWheelAnimation::PlayTick() const {
    AudioService::PlaySfx(&_tickSound);
}

void UIBaseFortuneWheelAnimation::Run(Routine routine) {
    if (RoutineRunner* routines = GetScene().Service<RoutineRunner>())
        routines->Start(*this, std::move(routine));
}

// Focus indexes {0, 8} with offset 3 light slots 3 and 11. The list is taken by value so the
// routine keeps its own copy while it waits.
Routine UIBaseFortuneWheelAnimation::ShowFocusMarks(std::vector<int> indexes, int offset, float delay,
                                                    float focusDuration) {
    for (const int index : indexes)
        Element(index + offset).ShowFocusMark(focusDuration);
    co_await UnscaledSeconds{delay};
}

void UIBaseFortuneWheelAnimation::UpdateDelay() {
    _elapsedTime += _currentDelay;
    _currentDelay = _animationDelayCurve.Evaluate(_elapsedTime);
}

Routine UIBaseFortuneWheelAnimation::RotateWheel(int startIndex, int rotations) {
    for (int rotation = 0; rotation < rotations; ++rotation) {
        for (int tick = 0; tick < SlotCount(); ++tick) {
            // The fade outlasts the wait, so at 0.03 seconds a step about eleven slots glow behind
            // the light.
            co_await ShowFocusMarks(_focusIndexes, startIndex + tick, _currentDelay, FOCUS_DURATION);
            UpdateDelay();
            if (tick % 2 == 1)
                PlayTick();
        }
    }
    // Whole laps end where they began, so the search goes on from the same start slot.
    co_await RotateWheelCompleted(startIndex);
}

// Looks at each slot once at most. A revealed winner no longer counts as selected, so a later
// search passes it.
Routine UIBaseFortuneWheelAnimation::RotateWheelToSelected(int startIndex) {
    for (int i = 0; i < SlotCount(); ++i) {
        const int element = startIndex + i;
        if (Element(element).IsSelected()) {
            co_await ShowFocusMarks(_focusIndexes, element, _currentDelay, WINNER_FOCUS_DURATION);
            co_await HandleSelectedElements(element);
            co_return;
        }
        co_await ShowFocusMarks(_focusIndexes, element, _currentDelay, FOCUS_DURATION);
        UpdateDelay();
    }
}

}  // namespace quorvane
