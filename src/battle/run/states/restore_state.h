#pragma once
// A resumed run: with time stopped, the snapshot is read back into the battle, the board comes up in its
// building view and the restore popup asks whether to go on. Continue goes to placement; Quit gives the
// run up. Time runs again when the state is left.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class ICameraStateController;
class IGameplaySceneNavigation;
class RestoreGameplayProgressSystem;

class RestoreState : public BaseGameplayState {
  public:
    RestoreState(RestoreGameplayProgressSystem& progress, ICameraStateController& camera,
                 IGameplaySceneNavigation& navigation);

    void Enter() override;
    void Exit() override;

  private:
    RestoreGameplayProgressSystem& _progress;
    ICameraStateController& _camera;
    IGameplaySceneNavigation& _navigation;
    bool _isPaused = false;
};

}  // namespace quorvane
