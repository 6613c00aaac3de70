#pragma once
// The placement phase: the snapshot is refreshed, the buildings take their placement look with their
// levels shown, and the card hand and the placement panel come up. The Fight button starts the round's
// processing, and so does playing the hand's last card; selling the last card leaves the player on the
// board until the Fight button.

#include "battle/run/base_gameplay_state.h"
#include "engine/base/event.h"

namespace quorvane {

class BuildingPlacementHand;
class BuildingRepository;
class IGameplaySceneNavigation;
class RestoreGameplayProgressSystem;

class BuildingPlacementState : public BaseGameplayState {
  public:
    BuildingPlacementState(RestoreGameplayProgressSystem& progress, BuildingRepository& buildingRepository,
                           BuildingPlacementHand& hand, IGameplaySceneNavigation& navigation);

    void Enter() override;
    void Exit() override;

  private:
    void OnBuildingRemoved();

    RestoreGameplayProgressSystem& _progress;
    BuildingRepository& _buildingRepository;
    BuildingPlacementHand& _hand;
    IGameplaySceneNavigation& _navigation;
    Connections _connections;
    bool _isTransitionBlocked = false;
};

}  // namespace quorvane
