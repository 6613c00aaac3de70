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
#include "engine/scene/component.h"
#include "ui/run/gameplay_popups_views.h"
#include "ui/run/header_gradient_fade.h"
#include "ui/run/settings/surrender_handler.h"

#include <functional>
#include <string>

namespace quorvane {

class ArenaFightStatistics;
class ArenaWaveSystem;
class CanvasGroup;
class ISaveLoadDataService;
class TweenRunner;
class UIRewardedVideoButton;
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

// A castle's health as "current/maximum" over a bar of its share: the current in the health-point format
// (a last fraction of a point shows as such), the maximum whole.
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
    void OnDestroyed() override;
    const Parts& GetParts() const { return _parts; }

  private:
    void OnCameraStateTransition(CameraStateType state, float duration);

    Parts _parts;
    HeaderGradientFade _headerGradient;
    Connection _connection;
};

// The end of the match, in real time behind the stopped battle: the outcome's header pops in at the centre
// over a fading background and moves up; the score (the rating it left, its change and the win streak)
// pops in, then the rewards, granted before the panel opened; once those have appeared, the fight's
// statistics, the way back and the double-reward button, whose completed video (or skip-it token) grants
// the rewards once more, experience excepted, once per panel.
class UIArenaEndPanel : public Component {
  public:
    // Rows of figures for each side: units fielded, buildings standing, damage done to the other castle.
    struct FightStatsParts {
        Text& rounds;
        Text& playerUnits;
        Text& enemyUnits;
        Text& playerBuildings;
        Text& enemyBuildings;
        Text& playerCastleDamage;
        Text& enemyCastleDamage;
    };
    struct Parts {
        RectTransform& headerContainer;
        CanvasGroup& backgroundCanvasGroup;
        Text& header;
        Image& headerIcon;
        Text& scoreTitle;
        Node& yourRankContainer;
        Text& totalRankText;
        Node& rankScoreContainer;
        Text& rankDeltaText;
        Text& winStreakText;
        Text& rewardTitle;
        Node& rewardContainer;
        UIRewardsView& totalRewardsView;
        Node& fightStatsContainer;
        FightStatsParts fightStats;
        UIButtonClick& continueButton;
        Node& doubleRewardContainer;
        UIRewardedVideoButton& doubleRewardButton;
        std::string victorySprite = "icons/trophy";
        std::string defeatSprite = "icons/skull";
        std::string drawSprite = "icons/swords";
        SoundData victoryAppearSound{{"victory"}, 1};
        SoundData defeatAppearSound{{"death"}, 1};
        SoundData drawAppearSound{{"whoosh"}, 1};
        SoundData headerMoveSound{{"whoosh"}, 1};
    };
    explicit UIArenaEndPanel(Parts parts);
    // The match's rewards, shown as granted, the saves that keep a doubling and the fight's figures; without
    // rewards the panel shows none and offers no doubling, without figures it shows none.
    void Inject(GameplayRewardSystem& gameplayRewardSystem, ISaveLoadDataService* saveLoadDataService,
                const ArenaFightStatistics* fightStatistics);
    void Open(ArenaMatchOutcome outcome, const ArenaMatchResult& result, std::function<void()> onContinue);
    void OnDisabled() override;
    void OnDestroyed() override { _connections.Clear(); }

    UIRewardedVideoButton& DoubleRewardButton() const { return _parts.doubleRewardButton; }
    bool IsDoubleRewardOffered() const { return _doubleOffered; }

    // "+12" or "-20"; a change of 0 shows its plus sign.
    static std::string RatingDeltaText(int delta);
    // Empty when there is no streak.
    static std::string WinStreakText(int winStreak, float streakMultiplier);

  private:
    void PrepareTexts(const ArenaMatchResult& result);
    void ShowResults();
    void ShowRewards();
    void OnRewardsShown();
    void ShowButtons();
    void OnContinue();
    void OnDoubleReward(bool success);
    void After(float seconds, std::function<void()> next);
    TweenRunner* Tweens() const;

    Parts _parts;
    GameplayRewardSystem* _rewards = nullptr;
    ISaveLoadDataService* _saves = nullptr;
    const ArenaFightStatistics* _fightStatistics = nullptr;
    std::function<void()> _onContinue;
    ArenaMatchOutcome _outcome = ArenaMatchOutcome::Defeat;
    bool _isWinStreakVisible = false;
    bool _hasBonus = false;
    bool _doubleOffered = false;
    Connections _connections;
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

// The rewards' elements are made as the battle's result popup makes them.
ArenaMatchViews BuildArenaMatchViews(Node& safe, const Theme& theme, RewardElementFactory rewardElement);

}  // namespace quorvane
