#pragma once
// The arena match's interface: the header with the round counter and both castles' health bars (the
// player's blue at the left, the opponent's red at the right), the victory confetti, the end panel and the
// navigation through which the match's states show them, the stage's upgrades panel, card hand, placement
// panel and settings popup (whose Quit surrenders the match).

#include "battle/arena/arena_scene_navigation.h"
#include "battle/run/camera_state_controller.h"
#include "battle/run/upgrades/upgrades_panel_navigation.h"
#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/run/settings/surrender_handler.h"

#include <functional>
#include <string>

namespace quorvane {

class ArenaWaveSystem;
class Castle;
class GameplayRewardSystem;
class Image;
class GameplayStateMachine;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
class UIGameplaySettingsPopup;
class UIRewardsView;
class UIRoundAnnouncer;
struct ShownReward;
class UIUpgradesPanel;
struct Theme;

// A castle's health as "current/maximum" over a bar of its share.
class UIArenaCastleHealthBar : public Component {
  public:
    UIArenaCastleHealthBar(RectTransform& fill, Text& hpText) : _fill(fill), _hpText(hpText) {}
    void Initialize(Castle& castle);
    void OnDestroyed() override { _connection.Disconnect(); }

  private:
    void Refresh();

    RectTransform& _fill;
    Text& _hpText;
    Castle* _castle = nullptr;
    Connection _connection;
};

// "Round: {0}/{1}", moving on as soon as a round is decided.
class UIArenaWaveText : public Component {
  public:
    explicit UIArenaWaveText(Text& waveText) : _waveText(waveText) {}
    void Inject(ArenaWaveSystem& arenaWaveSystem);
    void OnEnabled() override { Refresh(); }
    void OnDestroyed() override { _connection.Disconnect(); }

  private:
    void Refresh();

    Text& _waveText;
    ArenaWaveSystem* _arenaWaveSystem = nullptr;
    Connection _connection;
};

// "Round {0}" popping in at every fight's start, through the battle's round banner.
class UIArenaRoundAnnouncer : public Component {
  public:
    explicit UIArenaRoundAnnouncer(UIRoundAnnouncer& announcer) : _announcer(announcer) {}
    void Inject(ArenaWaveSystem& arenaWaveSystem, GameplayStateMachine& arenaStateMachine);
    void OnDestroyed() override { _connection.Disconnect(); }

  private:
    UIRoundAnnouncer& _announcer;
    ArenaWaveSystem* _arenaWaveSystem = nullptr;
    Connection _connection;
};

// The header of the match: the round counter, the round banner and both castles' bars, its shade while
// the camera shows the player's board (fading out as it moves to the fight), and the victory confetti.
class UIArenaGameplayPanel : public Component {
  public:
    struct Parts {
        UIArenaWaveText& arenaWaveText;
        UIArenaRoundAnnouncer& arenaRoundAnnouncer;
        Image& headerGradient;
        Node& confettiOverlay;
        UIArenaCastleHealthBar& playerCastleHealthBar;
        UIArenaCastleHealthBar& enemyCastleHealthBar;
    };
    explicit UIArenaGameplayPanel(Parts parts);
    void Inject(Event<CameraStateType, float>& cameraStateTransitions, Castle& playerCastle,
                Castle& enemyCastle);
    void ShowConfettiOverlay();
    void OnDestroyed() override { _connection.Disconnect(); }
    const Parts& GetParts() const { return _parts; }

  private:
    void OnCameraStateTransition(CameraStateType state, float duration);

    Parts _parts;
    Color _headerGradientInitialColor;
    TweenHandle _headerGradientTween;
    Connection _connection;
};

// The end of the match: the outcome, the rating it left, its change, the win streak and the way back.
class UIArenaEndPanel : public Component {
  public:
    struct Parts {
        Text& header;
        Image& headerIcon;
        Text& scoreTitle;
        Text& totalRankText;
        Text& rankDeltaText;
        Text& winStreakText;
        Text& rewardTitle;
        UIRewardsView& totalRewardsView;
        UIButtonClick& continueButton;
        std::string victorySprite = "icons/trophy";
        std::string defeatSprite = "icons/skull";
        std::string drawSprite = "icons/swords";
        SoundData victoryAppearSound{{"victory"}, 1};
        SoundData defeatAppearSound{{"death"}, 1};
        SoundData drawAppearSound{{"whoosh"}, 1};
    };
    explicit UIArenaEndPanel(Parts parts);
    // The match's rewards, shown as granted; none: the panel shows no rewards.
    void Inject(GameplayRewardSystem& gameplayRewardSystem) { _rewards = &gameplayRewardSystem; }
    void Open(ArenaMatchOutcome outcome, const ArenaMatchResult& result, std::function<void()> onContinue);
    void OnDestroyed() override { _connection.Disconnect(); }

    // "+12" or "-20"; a change of 0 shows its plus sign.
    static std::string RatingDeltaText(int delta);
    // Empty when there is no streak.
    static std::string WinStreakText(int winStreak, float streakMultiplier);

  private:
    Parts _parts;
    GameplayRewardSystem* _rewards = nullptr;
    std::function<void()> _onContinue;
    ArenaMatchOutcome _outcome = ArenaMatchOutcome::Defeat;
    bool _isWinStreakVisible = false;
    Connection _connection;
};

// The match's surrender, which the settings popup's Quit asks for.
class ArenaSurrenderHandler final : public ISurrenderHandler {
  public:
    explicit ArenaSurrenderHandler(GameplayStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Surrender() override;

  private:
    GameplayStateMachine& _stateMachine;
};

class UIArenaSceneNavigation : public Component,
                               public IArenaSceneNavigation,
                               public IUpgradesPanelNavigation {
  public:
    struct Parts {
        UIArenaGameplayPanel& uiArenaGameplayPanel;
        UIUpgradesPanel& uiArenaUpgradesPanel;
        UIArenaEndPanel& uiArenaEndPanel;
        UIGameplaySettingsPopup& uiGameplaySettingsPopup;
    };
    explicit UIArenaSceneNavigation(Parts parts) : _parts(parts) {}

    void SetBoardViews(Node* handNode, ICardHandHolder* hand, Node* placementNode,
                       IBuildingPlacementPanel* placementPanel);

    void ShowCardHandHolder(bool visible) override;
    void ShowBuildingPlacementPanel(bool visible) override;
    ICardHandHolder& CardHandHolder() override;
    IBuildingPlacementPanel& PlacementPanel() override;
    void ShowConfettiOverlay() override;
    void OpenArenaEndPanel(ArenaMatchOutcome outcome, const ArenaMatchResult& matchResult,
                           std::function<void()> onContinue) override;
    void OpenUpgradesPanel(std::function<void()> onClosed) override;
    void RerollUpgrades() override;
    Event<>& OnUpgradesSpawned() override;
    void OpenSettingsPopup();
    UIUpgradesPanel& UpgradesPanel() const { return _parts.uiArenaUpgradesPanel; }

  private:
    // Stands in for a board view that is missing: nothing to show, no events.
    class NoBoard final : public ICardHandHolder, public IBuildingPlacementPanel {
      public:
        void SetInteractable(bool) override {}
        Event<>& OnLastCardSelling() override { return _none; }
        Event<>& OnFightButtonClicked() override { return _none; }

      private:
        Event<> _none;
    };

    Parts _parts;
    Node* _handNode = nullptr;
    ICardHandHolder* _hand = nullptr;
    Node* _placementNode = nullptr;
    IBuildingPlacementPanel* _placementPanel = nullptr;
    NoBoard _noBoard;
};

struct ArenaMatchViews {
    UIArenaGameplayPanel& gameplayPanel;
    UIButtonClick& settingsButton;
    UIArenaEndPanel& endPanel;
};

// Makes one reward's element under the parent.
using ArenaRewardElementFactory = std::function<RectTransform&(Node& parent, const ShownReward& reward)>;

ArenaMatchViews BuildArenaMatchViews(Node& safe, const Theme& theme, ArenaRewardElementFactory rewardElement);

}  // namespace quorvane
