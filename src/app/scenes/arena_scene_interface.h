#pragma once
// The player's arena interface, made in two steps around the scene's container, as the battle scene's:
// first the camera's two views (the player's board while building, the whole field while fighting), the
// canvas with the header, the upgrades panel, the settings popup and the end panel, and the navigation the
// match's states talk to; then, once the board's rules exist, the player's board views (slots, card hand,
// placement panel with the arena's Fight button rule) and every view's services, the end panel's
// doubling paid through the same rewarded-video services as the battle's result popup.

#include "battle/run/board_processing.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "ui/board/board_slot_views.h"

#include <memory>

namespace quorvane {

class ArenaSceneWorld;
class ArenaSurrenderHandler;
class BuildingInfoProvider;
class BuildingPlacementStateTracker;
class BuildingRepository;
class CameraStateController;
class Node;
class RewardedVideoServices;
class Scene;
class UIArenaSceneNavigation;
struct ArenaSceneViews;

namespace di {
class Container;
}

class ArenaSceneInterface : public Component, public IStatChangeDisplays {
  public:
    ArenaSceneInterface(Scene& scene, Node& cameraNode, di::Container& container, ArenaSceneWorld& world);
    ~ArenaSceneInterface() override;

    void Wire(di::Container& container, ArenaSceneWorld& world);

    static glm::vec3 PlayerSlotWorldPosition(GridPosition position);

    UIArenaSceneNavigation& Navigation() const;
    CameraStateController& CameraStates() const;
    std::vector<IStatChangeDisplay*> DisplaysWithQueuedChanges() override;

  private:
    std::unique_ptr<ArenaSceneViews> _views;
    std::unique_ptr<BuildingPlacementStateTracker> _tracker;
    std::unique_ptr<BuildingInfoProvider> _info;
    std::unique_ptr<ArenaSurrenderHandler> _surrender;
    std::unique_ptr<RewardedVideoServices> _rewardedVideos;
    BuildingRepository* _buildings = nullptr;
    Connection _settingsClick;
};

}  // namespace quorvane
