#pragma once
// The spin of the fortune wheel, shared by its two presentations: lights run round the ring, a tick every
// other step, slower as the delay curve says, and end on each winner in turn, which the presentation then
// reveals. The winners were applied when the wheel was filled; the spin only shows them. It runs as a
// routine in real time and ends with its component. Slot numbers go round the ring.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/loop/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

#include <vector>

namespace quorvane {

class FortuneWheelSystem;
class Node;
class UIFortuneWheelElement;

class UIBaseFortuneWheelAnimation : public Component {
  public:
    static constexpr float FOCUS_DURATION = 0.35f;
    static constexpr float WINNER_FOCUS_DURATION = 5;

    Event<> OnCompleted;

    // The stars, when given, come out once the wheel slows to its first winner.
    explicit UIBaseFortuneWheelAnimation(Node* starsEffects) : _starsEffects(starsEffects) {}

    void Setup(std::vector<UIFortuneWheelElement*> elements, FortuneWheelSystem& system, Curve delayCurve);

    // Before each spin, once the slots show the new fill: the presentation picks the slots its spin
    // shows, and every effect is put away.
    void RefreshElements();
    virtual void StartAnimation() = 0;

    const std::vector<int>& PreviewIndexes() const { return _previewIndexes; }
    const std::vector<int>& FocusIndexes() const { return _focusIndexes; }
    float CurrentDelay() const { return _currentDelay; }

    // Stops the spin and puts the effects away.
    void OnDisabled() override;

  protected:
    // The preview and focus slots of the coming spin.
    virtual void SetUpSlots() = 0;
    // The stars; a presentation puts its own effects away as well.
    virtual void HideEffects();
    // The wheel has slowed to its first winner: the stars come out and the light walks on to it.
    virtual Routine RotateWheelCompleted(int startIndex);
    virtual Routine HandleSelectedElements(int elementIndex) = 0;

    Routine ShowFocusMarks(std::vector<int> indexes, int offset, float delay, float focusDuration);
    void UpdateDelay();
    Routine RotateWheel(int startIndex, int rotations);
    Routine RotateWheelToSelected(int startIndex);
    void Run(Routine routine);

    // The popup's slots, slot 0 first.
    const std::vector<UIFortuneWheelElement*>& UIElements() const { return _elements; }
    int SlotCount() const { return static_cast<int>(_elements.size()); }
    UIFortuneWheelElement& Element(int index) const;
    FortuneWheelSystem& System() const { return *_system; }
    void PlayTick() const;

    SoundData _tickSound{{"tap"}, 0.5f};
    SoundData _specialIntroPartOne{{"magic"}, 0.8f};
    std::vector<int> _previewIndexes, _focusIndexes;

  private:
    Node* _starsEffects;
    std::vector<UIFortuneWheelElement*> _elements;
    FortuneWheelSystem* _system = nullptr;
    Curve _animationDelayCurve;
    float _currentDelay = 0;
    float _elapsedTime = 0;
};

}  // namespace quorvane
