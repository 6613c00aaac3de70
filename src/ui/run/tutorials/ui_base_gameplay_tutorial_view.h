#pragma once
// The view of one in-battle tutorial, hidden until its presenter starts it. Completing it reports the
// completion, which records it; closing it does not, so a tutorial that found nothing to teach runs again
// in a later battle.

#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class UIBaseGameplayTutorialView : public Component {
  public:
    // Activating the view runs its show steps at once, which may already complete it.
    void StartTutorial(std::function<void()> onTutorialCompleted);
    void CompleteTutorial();
    void CloseTutorial();

  private:
    std::function<void()> _onTutorialCompleted;
};

}  // namespace quorvane
