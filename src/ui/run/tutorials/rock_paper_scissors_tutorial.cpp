/*
 * Teaches the hand game in two halves: a presenter waits until the lesson is due, then starts a
 * view that leads the player from the game's button to two pages of text. The presenter repeats
 * one check when round availability changes or a placement begins. Once shown, the view moves on
 * by taps: the button's tap schedules the pages, and Continue turns or ends them. Each lifted
 * rectangle has a saved draw order and a flag, and both completing and closing the lesson restore
 * it through the disable step.
 */
#include "ui/run/tutorials/rock_paper_scissors_tutorial.h"

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/run/states/building_placement_state.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/player/player_gameplay_progress_service.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_button.h"
#include "ui/run/ui_gameplay_inventory_amount_element.h"

namespace quorvane {
namespace {

// The mark comes from the left of the button, which stands at the screen's left edge.
constexpr float kTapAngle = 180;
constexpr float kDimmedAlpha = 0.55f;

}  // namespace

void UIRockPaperScissorsGameplayTutorialView::OnEnabled() {
    _rpsButton = _parts.rpsButton ? _parts.rpsButton() : nullptr;
    _parts.tutorialOverlay.SetActive(false);
    _parts.step1Container.SetActive(false);
    _parts.step2Container.SetActive(false);
    _parts.currencyHint.GetNode().SetActive(false);
    // Changes just the alpha, so the blocker keeps its authored colour; the button's tap and the
    // disable step bring the alpha back to 0.
    _parts.transparentBlocker.SetColor(_parts.transparentBlocker.GetColor().WithAlpha(kDimmedAlpha));
    if (_rpsButton == nullptr) {
        // Nothing to point at: the lesson closes unrecorded and comes back in a later battle.
        CloseTutorial();
        return;
    }
    RectTransform& button = RectOf(_rpsButton->ButtonClick());
    // The tap mark lifts what it points at only over its own dimmer, which is under this lesson's: the
    // button goes higher after it, and comes down before it.
    if (_parts.tutorialTap != nullptr)
        _parts.tutorialTap->Show(button, kTapAngle);
    Lift(button, _buttonOrder, _buttonLifted);
    ShowCurrencyHint();
    _buttonClick = _rpsButton->ButtonClick().OnClick().Connect([this] { OnRpsButtonClicked(); });
}

// Disconnects first, so a second tap on the button can't schedule the pages again. The highlights
// go before the panel opens, since what is lifted would otherwise stay drawn over it.
void UIRockPaperScissorsGameplayTutorialView::OnRpsButtonClicked() {
    _buttonClick.Disconnect();
    LowerButton();
    HideCurrencyHint();
    // Still in the way of taps while the panel opens, but no longer dimming it.
    _parts.transparentBlocker.SetColor(_parts.transparentBlocker.GetColor().WithAlpha(0));
    _showDelayTween.Kill();
    auto show = [this] {
        _parts.tutorialOverlay.SetActive(true);
        ShowStep(true);
    };
    // Without a tween service the pages open within this call. Otherwise the handle is kept,
    // because the delayed call captures the view and must be cancelled when the view is disabled
    // or destroyed.
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        show();
    else
        _showDelayTween = tweens->DelayedCall(OVERLAY_SHOW_DELAY, show, true, this);
}

// Sets the page, its label and the flag OnContinue reads, so the three can't disagree. The click
// is connected anew for each page, after dropping the old connection, so one tap turns one page.
void UIRockPaperScissorsGameplayTutorialView::ShowStep(bool first) {
    _isOnStep2 = !first;
    _parts.step1Container.SetActive(first);
    _parts.step2Container.SetActive(!first);
    _parts.stepLabel.SetText(first ? STEP_1_LABEL : STEP_2_LABEL);
    _continueClick.Disconnect();
    _continueClick = _parts.continueButton.OnClick().Connect([this] { OnContinue(); });
}

// The first tap finds _isOnStep2 false and shows page two, which sets it; the second tap finds it
// true, hides the pages and completes the lesson. Completing deactivates the view's node, so the
// cleanup is left to OnDisabled.
void UIRockPaperScissorsGameplayTutorialView::OnContinue() {
    _continueClick.Disconnect();
    if (!_isOnStep2) {
        ShowStep(false);
        return;
    }
    _parts.tutorialOverlay.SetActive(false);
    CompleteTutorial();
}

// The flag makes a repeated lift do nothing. Without it a second call would save LIFTED_ORDER as
// the previous order, and Lower would then leave the rectangle above the dimming.
void UIRockPaperScissorsGameplayTutorialView::Lift(RectTransform& rect, std::optional<int>& previousOrder,
                                                   bool& lifted) {
    if (lifted)
        return;
    previousOrder = rect.DrawOrder();
    rect.SetDrawOrder(LIFTED_ORDER);
    lifted = true;
}

// Does nothing unless a lift is outstanding, so the button's tap and OnDisabled can both call it.
// An empty saved order is handed back as empty, not as 0.
void UIRockPaperScissorsGameplayTutorialView::Lower(RectTransform& rect, std::optional<int>& previousOrder,
                                                    bool& lifted) {
    if (!lifted)
        return;
    rect.SetDrawOrder(previousOrder);
    lifted = false;
}

// The button may be missing when the lesson closed for want of one; the tap mark is still told to
// hide.
void UIRockPaperScissorsGameplayTutorialView::LowerButton() {
    if (_rpsButton != nullptr)
        Lower(RectOf(_rpsButton->ButtonClick()), _buttonOrder, _buttonLifted);
    if (_parts.tutorialTap != nullptr)
        _parts.tutorialTap->Hide();
}

void UIRockPaperScissorsGameplayTutorialView::ShowCurrencyHint() {
    if (_parts.currencyAmountElement == nullptr)
        return;
    RectTransform& target = _parts.currencyAmountElement->TargetContainer();
    Lift(target, _counterOrder, _counterLifted);
    // The lesson's rectangles are laid out from the frame after it shows, so the tile goes to the counter
    // then.
    auto place = [this, &target] {
        // The counter and the tile sit in different rectangles, so the counter's centre goes
        // through canvas coordinates. The tile is activated after it is placed, so it doesn't show
        // at its old position first.
        _parts.currencyHint.SetCanvasPosition(target.LocalToCanvas(target.LocalRect().Center()));
        _parts.currencyHint.GetNode().SetActive(true);
    };
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        place();
    else
        _hintPlacement = tweens->DelayedCall(0.0f, place, true, this);
}

// Cancels a placement still pending before hiding the tile; otherwise that call would switch the
// tile on again after the hint was dismissed.
void UIRockPaperScissorsGameplayTutorialView::HideCurrencyHint() {
    _hintPlacement.Kill();
    _parts.currencyHint.GetNode().SetActive(false);
    if (_parts.currencyAmountElement != nullptr)
        Lower(_parts.currencyAmountElement->TargetContainer(), _counterOrder, _counterLifted);
}

// Also runs after the button's tap has already cleaned up: the lift flags and cancelled handles
// make the repeated steps harmless.
void UIRockPaperScissorsGameplayTutorialView::OnDisabled() {
    _showDelayTween.Kill();
    _buttonClick.Disconnect();
    _continueClick.Disconnect();
    LowerButton();
    HideCurrencyHint();
    _parts.transparentBlocker.SetColor(_parts.transparentBlocker.GetColor().WithAlpha(0));
}

// Starts at once if the lesson is due, else waits on two events, since either a round becoming
// payable or a placement beginning can be the last condition met. A missed start comes back here;
// TryStart cleared the connections before starting, so they don't pile up.
void RockPaperScissorsGameplayTutorialPresenter::Initialize() {
    if (TryStart())
        return;
    _connections += _playerGameplayProgressService.OnRpsAvailabilityChanged.Connect([this] { TryStart(); });
    _connections += _gameplayStateMachine.OnStateEntered.Connect([this](BaseGameplayState& state) {
        // TryStart asks the state machine again, so this counts on IsState already answering for
        // the new state when the event fires.
        if (dynamic_cast<BuildingPlacementState*>(&state) != nullptr)
            TryStart();
    });
}

bool RockPaperScissorsGameplayTutorialPresenter::IsStillDue() const {
    return _playerGameplayProgressService.IsGameplayCoinsReceivedOnce() &&
           _gameplayStateMachine.IsState<BuildingPlacementState>() && _rockPaperScissorsSystem.CanPlay();
}

// Clears the connections before starting, so later events can't start the lesson a second time.
// When it isn't due they stay, and the next event tries again.
bool RockPaperScissorsGameplayTutorialPresenter::TryStart() {
    if (!IsStillDue())
        return false;
    _connections.Clear();
    StartTutorial();
    return true;
}

void RockPaperScissorsGameplayTutorialPresenter::OnDestroyed() {
    _connections.Clear();
    BaseGameplayTutorialPresenter::OnDestroyed();
}

}  // namespace quorvane
