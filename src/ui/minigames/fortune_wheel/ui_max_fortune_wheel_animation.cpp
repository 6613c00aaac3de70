/*
 * Plays a fixed show as one coroutine and ends it by revealing the winning run. StartAnimation
 * starts the confetti and runs Spin, which awaits its stages in turn and finishes with the base
 * class's RotateWheel; HandleSelectedElements marks the winners and reports completion. The waits
 * are in unscaled seconds. The confetti may be null, but the firework pointers in the list may
 * not.
 */
#include "ui/minigames/fortune_wheel/ui_max_fortune_wheel_animation.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_system.h"
#include "core/sound/audio_service.h"
#include "engine/scene/node.h"
#include "ui/minigames/fortune_wheel/ui_fortune_wheel_element.h"
#include "ui/minigames/fortune_wheel/ui_particle_effect.h"

namespace quorvane {
namespace {

// Two fronts leave slot 10 both ways round and meet at slot 2.
const std::vector<std::vector<int>> kSweep{{10},    {9, 11}, {8, 12}, {7, 13}, {6, 14},
                                           {5, 15}, {4, 0},  {1, 3},  {2}};

}  // namespace

// The focus block shifted by 2 covers slots 2 to 6, the same as the preview, so Spin can light the
// block in place and then start RotateWheel from 2 without a jump.
void UIMaxFortuneWheelAnimation::SetUpSlots() {
    _previewIndexes = {2, 3, 4, 5, 6};
    _focusIndexes = {0, 1, 2, 3, 4};
}

void UIMaxFortuneWheelAnimation::StartAnimation() {
    if (_fullscreenConfetti != nullptr)
        _fullscreenConfetti->Play();
    Run(Spin());
}

void UIMaxFortuneWheelAnimation::HideEffects() {
    UIBaseFortuneWheelAnimation::HideEffects();
    if (_fullscreenConfetti != nullptr)
        _fullscreenConfetti->Hide();
    for (UIParticleEffect* firework : _fireworkParticleImages)
        firework->Hide();
}

// A list shorter than six is allowed: the missing bursts are skipped while their sounds and lights
// still play.
void UIMaxFortuneWheelAnimation::ShowFirework(std::size_t index) {
    if (index < _fireworkParticleImages.size())
        _fireworkParticleImages[index]->Play();
}

Routine UIMaxFortuneWheelAnimation::Spin() {
    for (std::size_t firework = 0; firework < 3; ++firework) {
        ShowFirework(firework);
        AudioService::PlaySfx(&_specialIntroPartOne);
        co_await FireworkSweep();
    }
    co_await UnscaledSeconds{0.5};
    for (std::size_t firework = 3; firework < 6; ++firework) {
        ShowFirework(firework);
        AudioService::PlaySfx(&_specialIntroPartTwo);
        for (UIFortuneWheelElement* element : UIElements())
            element->ShowFocusMark(0.5f);
        co_await UnscaledSeconds{0.5};
    }
    for (std::size_t count = 1; count <= _previewIndexes.size(); ++count) {
        // Slots already lit are marked again at each step: first 2, then 2 and 3, up to 2 to 6, so
        // the block holds together as it grows.
        const std::vector<int> lit(_previewIndexes.begin(),
                                   _previewIndexes.begin() + static_cast<long>(count));
        for (const int index : lit)
            Element(index).ShowFocusMark(1);
        AudioService::PlaySfx(&_specialIntroPartThree);
        co_await UnscaledSeconds{0.3};
    }
    co_await RotateWheel(2, 5);
}

Routine UIMaxFortuneWheelAnimation::FireworkSweep() {
    for (const std::vector<int>& group : kSweep)
        co_await ShowFocusMarks(group, 0, 0.05f, 1);
    co_await UnscaledSeconds{0.25};
}

Routine UIMaxFortuneWheelAnimation::HandleSelectedElements(int elementIndex) {
    // The run's own first slot, wherever the walk met it.
    const int first = System().SelectedRunStart() >= 0 ? System().SelectedRunStart() : elementIndex;
    const int winners = static_cast<int>(System().SelectedItems().size());
    int counter = 0;
    // For a run of five from slot 3 the marks go to 7, 6, 5, 4 and 3, numbered 0 to 4 in that
    // order.
    for (int i = winners - 1; i >= 0; --i) {
        Element(first + i).ShowSelectedMark(counter++);
        co_await UnscaledSeconds{REVEAL_STEP};
    }
    co_await UnscaledSeconds{0.5};
    OnCompleted();
}

}  // namespace quorvane
