#pragma once
// The hand game's panel. One opening is a session: the battle is paused, the player picks rock, paper
// or scissors as long as the run currency pays for it, both hands punch, the result pops up and its
// reward flies to the currency counter or to the session's item slots, and the end flow closes the
// session. A new pick, or Close, during a result sends its reward on a fast flight.
//
// Every decided payout is credited exactly once, before the panel is gone: a round decided but not yet
// revealed, a reward on display and a reward in flight are all credited when the panel hides, and a
// flight that lands later credits nothing twice.

#include "battle/minigames/rock_paper_scissors/rps_game_result.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class GameplayConfig;
class GameplayInventorySystem;
class Image;
class InventoryItem;
class RectTransform;
class RockPaperScissorsSystem;
class RunMissionSteps;
class Text;
class TweenRunner;
class UIButtonClick;
class UIRPSEndFlowController;
class UIRPSFloatingRewardController;
class UIRPSHand;
class UIRPSSessionRewardsController;

class UIRockPaperScissorsPanel : public Component {
  public:
    struct Parts {
        UIRPSHand& leftHand;
        UIRPSHand& rightHand;
        UIButtonClick& rockButton;
        UIButtonClick& paperButton;
        UIButtonClick& scissorsButton;
        Text& remainsText;
        Image& remainsIcon;
        RectTransform& resultTextContainer;
        Text& resultText;
        RectTransform& rewardContainer;
        Image& rewardIcon;
        Text& rewardAmountText;
        RectTransform& failContainer;
        UIButtonClick& closeButton;
        UIRPSEndFlowController& endFlowController;
        UIRPSSessionRewardsController& sessionRewardsController;
        UIRPSFloatingRewardController& floatingRewardController;
    };
    struct Settings {
        std::string winSfx = "rps_win", drawSfx = "rps_draw", loseSfx = "rps_lose",
                    cardRewardSfx = "rps_card";
        std::string coinRewardIconOverride;
        float resultRevealDelay = 0.2f;
        float popAnimationDuration = 0.3f;
        float resultDisplayDuration = 1.2f;
        std::string winText = "Win!", drawText = "Draw!", loseText = "Lose!";
    };
    struct Rules {
        RockPaperScissorsSystem& rockPaperScissors;
        const GameplayConfig& gameplayConfig;
        GameplayInventorySystem& inventory;
        // None: no mission steps are sent.
        RunMissionSteps* missionSteps = nullptr;
    };

    UIRockPaperScissorsPanel(Parts parts, Settings settings, Rules rules)
        : _parts(parts), _settings(std::move(settings)), _rules(rules) {}

    void Open();
    void Close();
    bool IsOpen() const { return _isSessionActive; }

    const std::vector<RPSOutcomeData>& SessionRewardLog() const { return _sessionRewardLog; }
    const std::optional<RPSGameResult>& CurrentResult() const { return _currentResult; }
    bool IsEndFlowActive() const { return _isEndFlowActive; }
    // The player's pick, as a tap on its button does it.
    void PlayChoice(RPSChoice choice);

    // Raised once the panel is shown and once it is hidden.
    Event<> OnShown;
    Event<> OnHidden;

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    // A decided payout that is not credited yet.
    struct PendingReward {
        int id;
        RPSOutcomeData outcome;
        bool isWin;
    };

    void Prepare();
    void RefreshCurrency();
    void SetChoicesInteractable(bool interactable);
    void ShowResult();
    void FinishDisplay();
    void FlyPendingReward();
    void CompletePendingRewardImmediately();
    void RevealDecidedReward();
    void PrepareNextRound();
    void StartEndFlow();
    void OnCloseClicked();
    void Credit(int id);
    void CreditEverythingDecided();
    RectTransform* TargetOf(const RPSOutcomeData& outcome) const;
    float EndScaleOf(const RPSOutcomeData& outcome) const;
    std::string IconOf(const RPSOutcomeData& outcome) const;
    void Pop(RectTransform& display, TweenHandle& handle);
    void KillPanelTweens();
    void PlaySound(const std::string& clip);
    TweenRunner* Tweens() const;

    Parts _parts;
    Settings _settings;
    Rules _rules;
    InventoryItem* _entryInventoryItem = nullptr;
    std::optional<RPSGameResult> _currentResult;
    // Decided by the rules but not yet revealed.
    std::optional<PendingReward> _decidedReward;
    // Shown, not yet flown.
    std::optional<PendingReward> _pendingFloatingReward;
    // Every payout decided and not credited: revealed or not, shown or flying.
    std::vector<PendingReward> _uncredited;
    std::vector<RPSOutcomeData> _sessionRewardLog;
    int _nextRewardId = 0;
    TweenHandle _resultPop, _rewardPop, _failPop, _revealDelay, _displayDelay;
    bool _isEndFlowActive = false;
    bool _isNextRoundPrepared = false;
    bool _isSessionActive = false;
    Connections _connections;
};

}  // namespace quorvane
