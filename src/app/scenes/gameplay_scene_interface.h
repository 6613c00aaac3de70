#pragma once
// The player's battle interface, made in two steps around the scene's container. First, before the
// container is filled: the camera's two views, the canvas with the HUD over the world's waves, the
// upgrades panel and the run's popups, and the navigation the run's states talk to, which also takes the
// world's boss bar. Then, once the board's rules exist: the board's views (slots, card hand, placement
// panel, building views) with the tutorials over them, the sell button's system, the Fight button's hold
// in the first waves, the enemy hints, the pause on losing focus, and every view's services, the rewarded
// buttons' among them.
//
// The round's processing waits for the stat texts over the placed buildings.

#include "battle/run/board_processing.h"
#include "engine/scene/component.h"
#include "tools/debug/auto_play_panels.h"
#include "ui/board/board_slot_views.h"

#include <memory>

namespace quorvane {

class Camera;
class CameraStateController;
class CameraStateSettings;
class EnemyHintSystem;
class FirstWaveFightButtonTracker;
class GameplaySettingsListener;
class PlaceableCardChecker;
class CardSellSystem;
class BuildingInfoProvider;
class BuildingPlacementStateTracker;
class BuildingRepository;
class RewardedVideoServices;
class GameplaySceneWorld;
class GameplaySurrenderHandler;
class Node;
class Scene;
class ShopRewardedServices;
class UIGameplaySceneNavigation;
class UIUpgradesPanel;
struct GameplayDebugSettings;
struct GameplaySceneViews;
struct Theme;

namespace di {
class Container;
}

// What both battle scenes' interfaces stand on: the camera's two views with the thin-screen adapter, and a
// canvas with the buildings' overlays, the units' health bars and the safe area over them. The debug
// settings, when given, let a debug battle switch the views at once.
struct BattleInterfaceRoot {
    Camera& camera;
    CameraStateController& cameraStates;
    Node& root;
    Node& overlays;
    Node& safe;
};
BattleInterfaceRoot BuildBattleInterfaceRoot(Scene& scene, Node& cameraNode, const Theme& theme,
                                             const char* name, const CameraStateSettings& buildingView,
                                             const CameraStateSettings& fightView,
                                             const GameplayDebugSettings* debugSettings);

class GameplaySceneInterface : public Component, public IAutoPlayPanels, public IStatChangeDisplays {
  public:
    // Builds the camera's views and the canvas; `cameraNode` holds the scene's camera.
    GameplaySceneInterface(Scene& scene, Node& cameraNode, di::Container& container,
                           GameplaySceneWorld& world);
    ~GameplaySceneInterface() override;

    // After the container is filled: the board's views and the views' services.
    void Wire(di::Container& container, GameplaySceneWorld& world);
    void OnDestroyed() override;

    // The board's tiles on the ground: above the castle, the buildings standing on them.
    static constexpr BoardViewLayout BOARD_LAYOUT{{0.0f, 0.0f, 1.5f}, {2.0f, 1.71f}};

    UIGameplaySceneNavigation& Navigation() const;
    CameraStateController& CameraStates() const;

    Event<>& OnUpgradesSpawned() override;
    void CloseUpgradesPanel() override;
    bool IsUpgradesPanelOpen() const override;
    std::vector<IStatChangeDisplay*> DisplaysWithQueuedChanges() override;
    Event<>& OnMysteryCardShopOpened() override;
    void CloseMysteryCardShopPanel() override;
    bool IsMysteryCardShopPanelOpen() const override;

  private:
    void WireBoard(di::Container& container, GameplaySceneWorld& world);
    void WireViews(di::Container& container, GameplaySceneWorld& world);
    void WireHud(di::Container& container);
    void WireRewardedButtons(di::Container& container);

    std::unique_ptr<GameplaySceneViews> _views;
    std::unique_ptr<BuildingPlacementStateTracker> _tracker;
    std::unique_ptr<CardSellSystem> _sell;
    std::unique_ptr<BuildingInfoProvider> _info;
    std::unique_ptr<GameplaySurrenderHandler> _surrender;
    std::unique_ptr<PlaceableCardChecker> _placeableCards;
    std::unique_ptr<FirstWaveFightButtonTracker> _fightButtonTracker;
    std::unique_ptr<EnemyHintSystem> _enemyHints;
    std::unique_ptr<GameplaySettingsListener> _settingsListener;
    std::unique_ptr<RewardedVideoServices> _rewardedVideos;
    BuildingRepository* _buildings = nullptr;
    std::unique_ptr<ShopRewardedServices> _shopServices;
};

}  // namespace quorvane
