#pragma once
// The fortune wheel's spin for five winners or more, which stand in one run of slots: confetti, three
// fireworks whose sparks sweep the ring from slot 10 to slot 2 both ways round, three more that light every
// slot, a block of five lights built up one by one, five turns of the block, and a walk to the run, which
// is revealed from its far end back to its first slot. The sweep is laid out for a ring of sixteen.

#include "ui/minigames/fortune_wheel/ui_base_fortune_wheel_animation.h"

#include <vector>

namespace quorvane {

class Node;
class UIParticleEffect;

class UIMaxFortuneWheelAnimation : public UIBaseFortuneWheelAnimation {
  public:
    static constexpr float REVEAL_STEP = 0.45f;

    UIMaxFortuneWheelAnimation(UIParticleEffect* confetti, Node* starsEffects,
                               std::vector<UIParticleEffect*> fireworks)
        : UIBaseFortuneWheelAnimation(starsEffects),
          _fullscreenConfetti(confetti),
          _fireworkParticleImages(std::move(fireworks)) {}

    void StartAnimation() override;

  protected:
    // The run's five slots, previewed from slot 2 and focused from slot 0.
    void SetUpSlots() override;
    void HideEffects() override;
    Routine HandleSelectedElements(int elementIndex) override;

  private:
    Routine Spin();
    Routine FireworkSweep();
    void ShowFirework(std::size_t index);

    SoundData _specialIntroPartTwo{{"blast"}, 0.6f};
    SoundData _specialIntroPartThree{{"coin"}, 0.8f};
    UIParticleEffect* _fullscreenConfetti;
    std::vector<UIParticleEffect*> _fireworkParticleImages;
};

}  // namespace quorvane
