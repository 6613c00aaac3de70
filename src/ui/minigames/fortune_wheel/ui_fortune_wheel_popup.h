#pragma once
// The fortune wheel popup: shown by activating it, it pauses the battle, fills the wheel (whose winners
// are applied there and then), shows each slot's upgrade and offers Start. Start plays the spin of the
// presentation that fits the number of winners; once the spin has shown them all, the winners are listed
// and Continue closes the popup and lets the battle go on. Nothing in the run's flow opens it.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

#include <vector>

namespace quorvane {

class FortuneWheelSystem;
class UIBaseFortuneWheelAnimation;
class UIButtonClick;
class UIFortuneWheelElement;
class UIFortuneWheelResultView;
class UIMaxFortuneWheelAnimation;
class UINormalFortuneWheelAnimation;

class UIFortuneWheelPopup : public Component {
  public:
    struct Parts {
        UIButtonClick& startButton;
        UIButtonClick& continueButton;
        // The wait between two steps of the spin, by the seconds it has run.
        Curve animationDelayCurve;
        UIFortuneWheelResultView& resultView;
        UINormalFortuneWheelAnimation& normalAnimation;
        UIMaxFortuneWheelAnimation& maxAnimation;
        std::vector<UIFortuneWheelElement*> elements;
    };

    explicit UIFortuneWheelPopup(Parts parts) : _parts(std::move(parts)) {}

    // Right after the fill.
    Event<> OnRewardReceived;

    void Inject(FortuneWheelSystem& system);
    void Show();
    bool IsShown() const;

    UIBaseFortuneWheelAnimation* CurrentAnimation() const { return _animation; }
    const std::vector<UIFortuneWheelElement*>& Elements() const { return _parts.elements; }

    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    void StartSpin();
    void ShowResults();
    void Close();
    void ReleasePause();

    Parts _parts;
    FortuneWheelSystem* _system = nullptr;
    UIBaseFortuneWheelAnimation* _animation = nullptr;
    bool _paused = false;
    Connections _connections;
};

}  // namespace quorvane
