#pragma once
// The battle's level bar: the run's level ("Lvl: 1" at the start) and a slider of the experience gathered
// towards the next level, empty once the run is past its level table. Where experience pickups land.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class GameplayLevelSystem;
class Slider;
class Text;

class UIGameplayLevelProgression : public Component {
  public:
    UIGameplayLevelProgression(Text& levelText, Slider& experienceSlider)
        : _levelText(levelText), _experienceSlider(experienceSlider) {}

    // The battle scene builds its views before the run's systems: a bar already shown starts following.
    void Inject(GameplayLevelSystem& gameplayLevelSystem) {
        _gameplayLevelSystem = &gameplayLevelSystem;
        if (IsActiveAndEnabled())
            OnEnabled();
    }

    void UpdateView();
    void UpdateLevelSystem();
    void UpdateExperience();

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    Text& _levelText;
    Slider& _experienceSlider;
    GameplayLevelSystem* _gameplayLevelSystem = nullptr;
    Connections _connections;
};

}  // namespace quorvane
