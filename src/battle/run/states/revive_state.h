#pragma once
// The revive offer of a fallen castle: time stops, the soft fail is reported and the revive popup opens.
// Reviving goes on to the pending level-up offers and placement, with time running again; declining ends
// the stage in defeat. The offer is used up once shown.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class IGameplaySceneNavigation;
class ReviveSystem;

class ReviveState : public BaseGameplayState {
  public:
    ReviveState(ReviveSystem& reviveSystem, IGameplaySceneNavigation& navigation);

    void Enter() override;

  private:
    ReviveSystem& _reviveSystem;
    IGameplaySceneNavigation& _navigation;
};

}  // namespace quorvane
