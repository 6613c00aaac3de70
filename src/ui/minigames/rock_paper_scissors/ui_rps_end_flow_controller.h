#pragma once
// How one opening of the hand game ends: once the currency runs out or the player closes, the choices,
// the hands and the currency shrink away and the row of won items moves to the middle; when items were
// won there is a fanfare, confetti and a video offer that grants every item of the session once more.
// Continue then leads to where the items are used: the mystery shop for cards, else the board's expand
// mode for expand items, else simply back to the board.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class GridExpandSystem;
class IGameplaySceneNavigation;
class Node;
class RectTransform;
class RockPaperScissorsSystem;
class RPSOutcomeData;
class TweenRunner;
class UIButtonClick;
class UIRewardedVideoButton;
class UIRPSSessionRewardsController;

class UIRPSEndFlowController {
  public:
    struct Parts {
        RectTransform& choiceButtonsContainer;
        RectTransform& handsContainer;
        RectTransform& remainsContainer;
        RectTransform& sessionRewardsContainer;
        UIButtonClick& continueButton;
        UIRewardedVideoButton& doubleRewardButton;
        Node& confetti;
    };
    struct Settings {
        glm::vec2 rewardsCenterPosition{0, 0};
        std::string rewardResultSound = "rps_reward";
        float endFlowDelay = 0.7f;
        float animationDuration = 0.36f;
    };
    // What the end flow reaches of the panel that owns it.
    struct Panel {
        std::function<void()> close;
        std::function<const std::vector<RPSOutcomeData>&()> sessionRewardLog;
        std::function<void(const std::string&)> playSound;
    };

    UIRPSEndFlowController(Parts parts, Settings settings, RockPaperScissorsSystem& rockPaperScissors,
                           GridExpandSystem& gridExpandSystem, IGameplaySceneNavigation& navigation)
        : _parts(parts),
          _settings(std::move(settings)),
          _rockPaperScissors(rockPaperScissors),
          _gridExpandSystem(gridExpandSystem),
          _navigation(navigation) {}

    void Initialize(Panel panel, Node& closeButton, UIRPSSessionRewardsController& sessionRewards,
                    TweenRunner* tweens);
    void Reset();
    // Once per session.
    void StartEndFlow();
    void KillAllTweens();
    void Cleanup();

    void MarkGameplayCardReward() { _hasGameplayCardReward = true; }
    void MarkMapExpandReward() { _hasMapExpandReward = true; }
    bool HasItemReward() const { return _hasGameplayCardReward || _hasMapExpandReward; }
    bool IsStarted() const { return _isStarted; }

  private:
    void ShowEnd();
    void OnContinue();
    void OnRewardedVideoCompleted(bool success);

    Parts _parts;
    Settings _settings;
    RockPaperScissorsSystem& _rockPaperScissors;
    GridExpandSystem& _gridExpandSystem;
    IGameplaySceneNavigation& _navigation;
    Panel _panel;
    Node* _closeButton = nullptr;
    UIRPSSessionRewardsController* _sessionRewards = nullptr;
    TweenRunner* _tweens = nullptr;
    glm::vec2 _rowStartPosition{0};
    bool _hasStartPosition = false;
    bool _hasGameplayCardReward = false;
    bool _hasMapExpandReward = false;
    bool _isStarted = false;
    TweenHandle _delay, _hideChoices, _hideHands, _hideRemains, _move;
    Connections _connections;
};

}  // namespace quorvane
