#pragma once
// The home panel of the menu: the Play button that starts every stage run, with the energy a run costs,
// and the selected stage's name. Play refuses a stage the player cannot play yet, naming the stage that
// opens it; with too little energy it opens the energy shop, and otherwise enters the battle, which
// spends the energy as it starts. While shown, the header shows the energy counter.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class EnergySystem;
class IGameplayEntry;
class Image;
class StageSystem;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;

class UIHomePanel : public Component {
  public:
    struct Parts {
        UIButtonClick& playButton;
        Text& sessionPrice;
        Image* energyIcon = nullptr;
        Text* stageName = nullptr;
    };

    UIHomePanel(Parts parts, IGameplayEntry& gameStateMachine, EnergySystem& energySystem,
                StageSystem& stageSystem, UIMenuSceneNavigation& uiMenuSceneNavigation)
        : _playButton(parts.playButton),
          _sessionPrice(parts.sessionPrice),
          _energyIcon(parts.energyIcon),
          _stageName(parts.stageName),
          _gameStateMachine(gameStateMachine),
          _energySystem(energySystem),
          _stageSystem(stageSystem),
          _uiMenuSceneNavigation(uiMenuSceneNavigation) {}

    // The Play button's action; the button only reaches it while the selected stage is playable.
    void PlayButtonClicked();

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Refresh();
    void RefreshPlayButton();
    void ShowEnergyGroup(bool show);

    UIButtonClick& _playButton;
    Text& _sessionPrice;
    Image* _energyIcon;
    Text* _stageName;
    IGameplayEntry& _gameStateMachine;
    EnergySystem& _energySystem;
    StageSystem& _stageSystem;
    UIMenuSceneNavigation& _uiMenuSceneNavigation;
    Connections _connections;
};

}  // namespace quorvane
