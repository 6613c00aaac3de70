#pragma once
// The battle's header: wave progress, the boss bar, the run's level bar and the gradient behind them.
// The gradient shows over the board and fades out as the camera turns to the fight; the level bar makes
// way for the boss bar while a boss fights. It also holds the victory confetti.

#include "battle/run/camera_state_controller.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/run/header_gradient_fade.h"

namespace quorvane {

class Image;
class Node;
class UIBossHealthPoints;
class UIGameplayLevelProgression;
class UIWaveProgress;

class UIGameplayPanel : public Component {
  public:
    struct Parts {
        UIWaveProgress* waveProgress;
        Node& confettiOverlay;
        UIBossHealthPoints* bossHealthPoints;
        UIGameplayLevelProgression* levelProgression;
        Image& headerGradient;
    };

    explicit UIGameplayPanel(Parts parts);

    // The camera's transitions, with their durations; the camera of the battle scene raises them.
    void Inject(Event<CameraStateType, float>& cameraStateTransitions);

    UIWaveProgress* WaveProgress() const { return _parts.waveProgress; }
    UIBossHealthPoints* BossHealthPoints() const { return _parts.bossHealthPoints; }

    void ShowConfettiOverlay();
    void OnCameraStateTransition(CameraStateType state, float duration);

    void OnDestroyed() override;

  private:
    Parts _parts;
    HeaderGradientFade _headerGradient;
    Connections _connections;
};

}  // namespace quorvane
