#pragma once
// The opening of a new run: the building view and the card hand come up, the stage is reported started,
// and every upgrade of the opening selection is applied at once, so its building cards enter the hand;
// then placement begins. A resumed run starts from the restore instead.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class GameplayUpgradesSystem;
class ICameraStateController;
class IGameplaySceneNavigation;
class StageSystem;

class FirstUpgradesSelectionState : public BaseGameplayState {
  public:
    FirstUpgradesSelectionState(ICameraStateController& camera, IGameplaySceneNavigation& navigation,
                                StageSystem& stageSystem, GameplayUpgradesSystem& upgradesSystem);

    void Enter() override;

  private:
    ICameraStateController& _camera;
    IGameplaySceneNavigation& _navigation;
    StageSystem& _stageSystem;
    GameplayUpgradesSystem& _upgradesSystem;
};

}  // namespace quorvane
