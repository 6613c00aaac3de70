/*
 * Leads one light, or several, round the ring and reveals the winners one at a time. SetUpSlots
 * must run before Spin, because it sets the counter and the preview slots that Spin reads.
 * HandleSelectedElements keeps the count of winners still to show and either sends the light on or
 * ends the animation.
 */
#include "ui/minigames/fortune_wheel/ui_normal_fortune_wheel_animation.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"
#include "ui/minigames/fortune_wheel/ui_particle_effect.h"

#include <algorithm>

namespace quorvane {

void UINormalFortuneWheelAnimation::SetUpSlots() {
    const int winners = static_cast<int>(System().SelectedItems().size());
    _pendingItemsToShowCount = winners;
    _selectedElementCounter = 0;
    _focusIndexes = {0};
    _previewIndexes.clear();
    // Two winners on sixteen slots give a step of 8 and lights at 0 and 8; four give 0, 4, 8 and
    // 12. The clamp keeps the divisor at 1 when there are no winners.
    const int step = SlotCount() / std::clamp(winners, 1, std::max(1, SlotCount()));
    for (int index = 0; index < SlotCount(); index += std::max(1, step))
        _previewIndexes.push_back(index);
}

void UINormalFortuneWheelAnimation::StartAnimation() {
    Run(Spin());
}

void UINormalFortuneWheelAnimation::HideEffects() {
    UIBaseFortuneWheelAnimation::HideEffects();
    if (_fireworkParticleImage != nullptr)
        _fireworkParticleImage->Hide();
}

Routine UINormalFortuneWheelAnimation::Spin() {
    if (_pendingItemsToShowCount < 2) {
        co_await RotateWheel(0, 5);
        co_return;
    }
    if (_fireworkParticleImage != nullptr)
        _fireworkParticleImage->Play();
    AudioService::PlaySfx(&_specialIntroPartOne);
    for (int rotation = 0; rotation < 2; ++rotation)
        for (int tick = 0; tick < SlotCount(); ++tick) {
            co_await ShowFocusMarks(_previewIndexes, _previewIndexes[0] + tick, PREVIEW_DELAY,
                                    FOCUS_DURATION);
            if (tick % 2 == 0)
                PlayTick();
        }
    co_await RotateWheel(_previewIndexes[0], 5);
}

Routine UINormalFortuneWheelAnimation::HandleSelectedElements(int elementIndex) {
    Element(elementIndex).ShowSelectedMark(_selectedElementCounter);
    --_pendingItemsToShowCount;
    ++_selectedElementCounter;
    co_await UnscaledSeconds{WINNER_WAIT};
    if (_pendingItemsToShowCount > 0) {
        // Starting one slot on keeps the light from beginning on the winner just marked. The
        // return leaves OnCompleted to the call that finds no winners pending.
        co_await RotateWheel(elementIndex + 1, 2);
        co_return;
    }
    OnCompleted();
}

}  // namespace quorvane
