#pragma once
// The fortune wheel's spin for fewer than five winners. One light runs round the ring: with a single
// winner five plain turns from the first slot; with more, a firework and two quick turns of one light per
// winner spaced round the ring first. Then the light walks to each winner in ring order, which shows its
// mark, and two turns pass between winners. The stars come out once the wheel slows to its first winner.

#include "ui/minigames/fortune_wheel/ui_base_fortune_wheel_animation.h"

namespace quorvane {

class Node;
class UIParticleEffect;

class UINormalFortuneWheelAnimation : public UIBaseFortuneWheelAnimation {
  public:
    static constexpr float PREVIEW_DELAY = 0.085f;
    static constexpr float WINNER_WAIT = 1;

    UINormalFortuneWheelAnimation(UIParticleEffect* firework, Node* starsEffects)
        : UIBaseFortuneWheelAnimation(starsEffects), _fireworkParticleImage(firework) {}

    void StartAnimation() override;

  protected:
    // The first slot in focus, and one preview light per winner spaced round the ring.
    void SetUpSlots() override;
    Routine HandleSelectedElements(int elementIndex) override;
    void HideEffects() override;

  private:
    Routine Spin();

    UIParticleEffect* _fireworkParticleImage;
    int _pendingItemsToShowCount = 0;
    int _selectedElementCounter = 0;
};

}  // namespace quorvane
