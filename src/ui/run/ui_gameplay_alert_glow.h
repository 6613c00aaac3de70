#pragma once
// The red glow at the screen's edges while the player's side has no unit left and enemies still stand.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class GameplayDangerousTracker;
class Image;

class UIGameplayAlertGlow : public Component {
  public:
    explicit UIGameplayAlertGlow(Image& alertGlow) : _alertGlow(alertGlow) {}

    // The tracker comes after the view is made: a view already shown starts following it at once.
    void Inject(GameplayDangerousTracker& dangerousTracker);

    void OnEnabled() override;
    void OnDisabled() override { _changed.Disconnect(); }

  private:
    void Refresh();

    Image& _alertGlow;
    GameplayDangerousTracker* _dangerousTracker = nullptr;
    Connection _changed;
};

}  // namespace quorvane
