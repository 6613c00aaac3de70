#pragma once
// The lesson on the hand game, in any stage: at the first placement after the player's first run coins,
// once a round can be paid, the tap mark points at the hand game's button (and a hint at the currency
// counter, lifted over the dimming); after the button's tap and a second of real time, two pages explain
// the game over its panel, and the second page's Continue ends the lesson.

#include "engine/base/event.h"
#include "engine/tween/tween_handle.h"
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"
#include "ui/run/tutorials/tutorial_targets.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

#include <functional>
#include <optional>

namespace quorvane {

class GameplayStateMachine;
class Image;
class Node;
class PlayerGameplayProgressService;
class RectTransform;
class RockPaperScissorsSystem;
class Text;
class UIButtonClick;
class UIGameplayInventoryAmountElement;
class UIRockPaperScissorsButton;

class UIRockPaperScissorsGameplayTutorialView : public UIBaseGameplayTutorialView {
  public:
    static constexpr const char* STEP_1_LABEL = "Part 1/2";
    static constexpr const char* STEP_2_LABEL = "Part 2/2";
    static constexpr float OVERLAY_SHOW_DELAY = 1.0f;
    // Over the hand game's panel; what the lesson lifts goes over the dimming.
    static constexpr int LIFTED_ORDER = 3950;

    struct Parts {
        Image& transparentBlocker;
        Node& tutorialOverlay;
        Node& step1Container;
        Node& step2Container;
        UIButtonClick& continueButton;
        Text& stepLabel;
        RectTransform& currencyHint;
        // None: the battle shows no currency counter to point at.
        UIGameplayInventoryAmountElement* currencyAmountElement = nullptr;
        // The scene navigation's hand game button, asked for when the lesson shows.
        std::function<UIRockPaperScissorsButton*()> rpsButton;
        ITutorialTap* tutorialTap = nullptr;
    };

    explicit UIRockPaperScissorsGameplayTutorialView(Parts parts) : _parts(std::move(parts)) {}

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override {
        _showDelayTween.Kill();
        _hintPlacement.Kill();
    }

  private:
    void OnRpsButtonClicked();
    void ShowStep(bool first);
    void OnContinue();
    // Back under the dimming, and the tap mark gone.
    void LowerButton();
    void ShowCurrencyHint();
    void HideCurrencyHint();
    void Lift(RectTransform& rect, std::optional<int>& previousOrder, bool& lifted);
    void Lower(RectTransform& rect, std::optional<int>& previousOrder, bool& lifted);

    Parts _parts;
    UIRockPaperScissorsButton* _rpsButton = nullptr;
    bool _isOnStep2 = false;
    std::optional<int> _buttonOrder, _counterOrder;
    bool _buttonLifted = false, _counterLifted = false;
    TweenHandle _showDelayTween, _hintPlacement;
    Connection _buttonClick, _continueClick;
};

class RockPaperScissorsGameplayTutorialPresenter : public BaseGameplayTutorialPresenter {
  public:
    RockPaperScissorsGameplayTutorialPresenter(Settings settings,
                                               UIRockPaperScissorsGameplayTutorialView& view,
                                               PlayerGameplayProgressService& playerGameplayProgressService,
                                               GameplayStateMachine& gameplayStateMachine,
                                               RockPaperScissorsSystem& rockPaperScissorsSystem)
        : BaseGameplayTutorialPresenter(std::move(settings), view),
          _playerGameplayProgressService(playerGameplayProgressService),
          _gameplayStateMachine(gameplayStateMachine),
          _rockPaperScissorsSystem(rockPaperScissorsSystem) {}

    void Initialize() override;
    void OnDestroyed() override;

  protected:
    // A fight started within the start delay would bring the lesson's dimmer up over the battle, where the
    // hand game's button is hidden: the lesson waits for the next placement instead.
    bool IsStillDue() const override;
    void OnStartMissed() override { Initialize(); }

  private:
    bool TryStart();

    PlayerGameplayProgressService& _playerGameplayProgressService;
    GameplayStateMachine& _gameplayStateMachine;
    RockPaperScissorsSystem& _rockPaperScissorsSystem;
    Connections _connections;
};

}  // namespace quorvane
