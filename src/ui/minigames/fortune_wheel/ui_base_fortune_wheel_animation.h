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
class UIFortuneWheelElement;

class UIBaseFortuneWheelAnimation : public Component {
  public:
    static constexpr float FOCUS_DURATION = 0.35f;
    static constexpr float WINNER_FOCUS_DURATION = 5;

    Event<> OnCompleted;

    void Setup(std::vector<UIFortuneWheelElement*> elements, FortuneWheelSystem& system, Curve delayCurve);

    // Before each spin, once the slots show the new fill.
    virtual void RefreshElements();
    virtual void StartAnimation() = 0;

    const std::vector<int>& PreviewIndexes() const { return _previewIndexes; }
    const std::vector<int>& FocusIndexes() const { return _focusIndexes; }
    float CurrentDelay() const { return _currentDelay; }

    void OnDisabled() override;

  protected:
    virtual Routine RotateWheelCompleted(int startIndex) = 0;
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
    std::vector<int> _previewIndexes, _focusIndexes;

  private:
    std::vector<UIFortuneWheelElement*> _elements;
    FortuneWheelSystem* _system = nullptr;
    Curve _animationDelayCurve;
    float _currentDelay = 0;
    float _elapsedTime = 0;
};

}  // namespace quorvane
