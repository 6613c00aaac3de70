#pragma once
// The arena match as auto-play plays the player's side: an interface that shows nothing and decides at
// once (the upgrades panel puts its offer "on screen" as it opens, the camera is where it is asked to be,
// no stat text is ever queued), and a player that picks a card of each offer on the upgrade channel, plays
// the hand by the strategy's placement config (a random free slot without one) and presses Fight when
// cards are left over. The end panel hands the match's result to whoever listens.

#include "battle/arena/arena_scene_navigation.h"
#include "battle/run/board_processing.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <memory>

namespace quorvane {

class ArenaUpgradesPresenter;
class BuildingPlacementConfig;
class BuildingPlacementSimulator;
class BuildingPlacementSystem;
class GameplayStateMachine;
class GameplayUpgradesSystem;
class GridExpandSystem;
class TweenRunner;

class ArenaAutoPlayNavigation final : public IArenaSceneNavigation,
                                      public IUpgradesPanelNavigation,
                                      public ICameraStateController,
                                      public IStatChangeDisplays,
                                      public ICardHandHolder,
                                      public IBuildingPlacementPanel {
  public:
    using MatchEnded = std::function<void(ArenaMatchOutcome, const ArenaMatchResult&)>;

    void OnMatchEnded(MatchEnded onEnded) { _onEnded = std::move(onEnded); }

    void ShowCardHandHolder(bool) override {}
    void ShowBuildingPlacementPanel(bool) override {}
    ICardHandHolder& CardHandHolder() override { return *this; }
    IBuildingPlacementPanel& PlacementPanel() override { return *this; }
    void ShowConfettiOverlay() override {}
    void OpenArenaEndPanel(ArenaMatchOutcome outcome, const ArenaMatchResult& matchResult,
                           std::function<void()> onContinue) override;

    void OpenUpgradesPanel(std::function<void()> onClosed) override;
    void RerollUpgrades() override {}
    Event<>& OnUpgradesSpawned() override { return _upgradesSpawned; }
    void CloseUpgradesPanel();
    bool IsUpgradesPanelOpen() const { return _isPanelOpen; }

    void SwitchToState(CameraStateType, std::function<void()> onComplete) override {
        if (onComplete)
            onComplete();
    }
    std::vector<IStatChangeDisplay*> DisplaysWithQueuedChanges() override { return {}; }
    void SetInteractable(bool) override {}
    Event<>& OnLastCardSelling() override { return _lastCardSelling; }
    Event<>& OnFightButtonClicked() override { return _fightButton; }
    void PressFight() { _fightButton(); }

    // The continue of the end panel, kept for whoever plays on.
    const std::function<void()>& Continue() const { return _continue; }

  private:
    MatchEnded _onEnded;
    std::function<void()> _onPanelClosed;
    std::function<void()> _continue;
    bool _isPanelOpen = false;
    Event<> _upgradesSpawned, _lastCardSelling, _fightButton;
};

class ArenaAutoPlayer {
  public:
    struct Collaborators {
        ArenaAutoPlayNavigation& navigation;
        GameplayUpgradesSystem& upgradesSystem;
        ArenaUpgradesPresenter& presenter;
        GameplayStateMachine& stateMachine;
        BuildingPlacementSystem& placement;
        GridExpandSystem& gridExpand;
        TweenRunner& tweens;
        // None: every card goes onto a random free slot.
        const BuildingPlacementConfig* placementConfig = nullptr;
    };

    explicit ArenaAutoPlayer(const Collaborators& collaborators);
    ~ArenaAutoPlayer();
    ArenaAutoPlayer(const ArenaAutoPlayer&) = delete;
    ArenaAutoPlayer& operator=(const ArenaAutoPlayer&) = delete;

  private:
    void SelectUpgrades();
    void OnStateEntered();
    void PlaceHand();

    Collaborators _c;
    std::unique_ptr<BuildingPlacementSimulator> _simulator;
    TweenHandle _closePanel, _fight;
    Connections _connections;
};

}  // namespace quorvane
