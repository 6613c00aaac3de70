#pragma once
// Decides when one in-battle tutorial starts: each kind listens for its own trigger from Initialize on,
// then starts its view after a short delay of real time. Off in debug mode unless the tutorial asks to be
// shown there. The view's completion is reported under the tutorial's guid.
//
// One lesson at a time: a tutorial whose delay runs out while another lesson is on screen waits for that one
// to end, then starts if it is still due; two dimmers and two pointers would leave the player nothing to do.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <string>

namespace quorvane {

class UIBaseGameplayTutorialView;

class BaseGameplayTutorialPresenter : public Component {
  public:
    struct Settings {
        std::string guid;
        float startDelay = 0.6f;
        bool showInDebugMode = false;
    };

    BaseGameplayTutorialPresenter(Settings settings, UIBaseGameplayTutorialView& view)
        : _guid(std::move(settings.guid)),
          _uiGameplayTutorialView(view),
          _startDelay(settings.startDelay),
          _showInDebugMode(settings.showInDebugMode) {}

    Event<const std::string&> OnTutorialCompleted;

    // Whether the battle runs in the debug tools' mode.
    void Inject(std::function<bool()> isDebugMode) { _isDebugMode = std::move(isDebugMode); }
    // Whether another lesson is on screen, so that this one must wait.
    void SetOtherLessonShown(std::function<bool()> otherLessonShown) {
        _otherLessonShown = std::move(otherLessonShown);
    }
    // Starts listening for the trigger; only for a tutorial not completed yet.
    virtual void Initialize() = 0;

    const std::string& Guid() const { return _guid; }
    // False in debug mode for a tutorial not shown there: StartTutorial then does nothing.
    bool CanStart() const { return !(_isDebugMode && _isDebugMode()) || _showInDebugMode; }
    void StartTutorial();
    void InvokeTutorialComplete() { OnTutorialCompleted(_guid); }
    // Whether its view is on screen.
    bool IsShown() const;

    void OnDestroyed() override { _startDelayTween.Kill(); }

  protected:
    UIBaseGameplayTutorialView& View() const { return _uiGameplayTutorialView; }
    // Asked once the start delay has run: a tutorial whose moment passed meanwhile is not shown, and its
    // presenter hears of the missed start.
    virtual bool IsStillDue() const { return true; }
    virtual void OnStartMissed() {}

  private:
    // Runs once the delay is over, and again while another lesson holds the screen.
    void StartWhenFree();

    std::string _guid;
    UIBaseGameplayTutorialView& _uiGameplayTutorialView;
    float _startDelay;
    bool _showInDebugMode;
    std::function<bool()> _isDebugMode;
    std::function<bool()> _otherLessonShown;
    TweenHandle _startDelayTween;
};

}  // namespace quorvane
