/*
 * Runs a hand game session from the enabling of the panel's node to its disabling. A choice pays
 * the entry and gets its result at once; the reveal and the display then follow as delayed calls.
 * A payout moves from _decidedReward to _pendingFloatingReward as it is shown, while _uncredited
 * holds it until Credit pays it by id. A new round may start before the last one has finished
 * showing, and its reward is then hurried along. The end flow takes over on close or when no
 * further round can be paid.
 */
#include "ui/minigames/rock_paper_scissors/ui_rock_paper_scissors_panel.h"

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/run_mission_steps.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "core/time/time_service.h"
#include "defs/items/inventory_item_data.h"
#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_end_flow_controller.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_floating_reward_controller.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_hand.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_session_rewards.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {
namespace {

bool IsResourceOutcome(RPSOutcomeType type) {
    return type == RPSOutcomeType::CurrencyRefund || type == RPSOutcomeType::TripleResource;
}

}  // namespace

// Can be null: the reveal and display steps then run directly and Pop jumps to full scale.
TweenRunner* UIRockPaperScissorsPanel::Tweens() const {
    return GetScene().Service<TweenRunner>();
}

void UIRockPaperScissorsPanel::PlaySound(const std::string& clip) {
    if (Sound* sound = GetScene().Service<Sound>(); sound != nullptr && !clip.empty())
        sound->PlayEffect(clip);
}

void UIRockPaperScissorsPanel::Open() {
    GetNode().SetActive(true);
}

void UIRockPaperScissorsPanel::Close() {
    GetNode().SetActive(false);
}

// _isSessionActive pairs each Pause with one Resume in OnDisabled, so a repeated enable neither
// pauses twice nor doubles the connections.
void UIRockPaperScissorsPanel::OnEnabled() {
    if (_isSessionActive)
        return;
    _isSessionActive = true;
    TimeService::Pause();
    if (_rules.missionSteps != nullptr)
        _rules.missionSteps->TrackWaveStep("duel");

    _connections += _parts.rockButton.OnClick().Connect([this] { PlayChoice(RPSChoice::Rock); });
    _connections += _parts.paperButton.OnClick().Connect([this] { PlayChoice(RPSChoice::Paper); });
    _connections += _parts.scissorsButton.OnClick().Connect([this] { PlayChoice(RPSChoice::Scissors); });
    _connections += _parts.closeButton.OnClick().Connect([this] { OnCloseClicked(); });
    // The end flow gets the log through a getter returning a reference, so it can see rewards
    // credited long after this call.
    _parts.endFlowController.Initialize(
        {[this] { Close(); }, [this]() -> const std::vector<RPSOutcomeData>& { return _sessionRewardLog; },
         [this](const std::string& clip) { PlaySound(clip); }},
        _parts.closeButton.GetNode(), _parts.sessionRewardsController, Tweens());

    const InventoryItemData* currency = _rules.gameplayConfig.GameplayCurrencyItem();
    _entryInventoryItem = currency != nullptr ? _rules.inventory.GetItem(currency->Guid()) : nullptr;
    if (_entryInventoryItem != nullptr)
        _connections +=
            _entryInventoryItem->OnAmountChanged.Connect([this](InventoryItem&) { RefreshCurrency(); });

    Prepare();
    _parts.leftHand.StartAnimation();
    _parts.rightHand.StartAnimation();
    OnShown();
}

// Wipes what the last session left behind. _nextRewardId keeps counting, so a callback from an
// earlier session cannot match the id of a new reward.
void UIRockPaperScissorsPanel::Prepare() {
    _currentResult.reset();
    _decidedReward.reset();
    _pendingFloatingReward.reset();
    _uncredited.clear();
    _sessionRewardLog.clear();
    _isEndFlowActive = false;
    _parts.resultTextContainer.GetNode().SetActive(false);
    _parts.rewardContainer.GetNode().SetActive(false);
    _parts.failContainer.GetNode().SetActive(false);
    _parts.closeButton.GetNode().SetActive(true);
    _rules.rockPaperScissors.ResetSessionCardCount();
    _parts.endFlowController.Reset();
    _parts.sessionRewardsController.ResetSession();
    _parts.sessionRewardsController.Setup(_rules.rockPaperScissors.Config().OutcomeRewards());
    _parts.remainsText.SetText(
        fmt::format("Remains: {}", _rules.rockPaperScissors.GetCurrentResourceAmount()));
    if (const InventoryItemData* currency = _rules.gameplayConfig.GameplayCurrencyItem();
        currency != nullptr && !currency->Icon().IsEmpty())
        _parts.remainsIcon.SetSprite(currency->Icon().name);
    SetChoicesInteractable(true);
    _parts.leftHand.ResetToDefault();
    _parts.rightHand.ResetToDefault();
}

void UIRockPaperScissorsPanel::RefreshCurrency() {
    _parts.remainsText.SetText(
        fmt::format("Remains: {}", _rules.rockPaperScissors.GetCurrentResourceAmount()));
    SetChoicesInteractable(_rules.rockPaperScissors.CanPlay());
}

void UIRockPaperScissorsPanel::SetChoicesInteractable(bool interactable) {
    // Once the session is ending nothing brings the choices back.
    const bool on = interactable && !_isEndFlowActive;
    for (UIButtonClick* button : {&_parts.rockButton, &_parts.paperButton, &_parts.scissorsButton})
        button->SetInteractable(on);
}

// Pays for and decides a round at once, leaving the showing to ShowResult. TryConsumeEntry stands
// last in the condition so that a tap during the end flow costs nothing.
void UIRockPaperScissorsPanel::PlayChoice(RPSChoice choice) {
    if (!_isSessionActive || _isEndFlowActive || !_rules.rockPaperScissors.TryConsumeEntry())
        return;
    _isNextRoundPrepared = false;
    // The previous round may still be on display. Its reward must leave _decidedReward and
    // _pendingFloatingReward before this round's takes their place, and its display delay must not
    // fire into the new round.
    CompletePendingRewardImmediately();
    KillPanelTweens();
    for (UIRPSHand* hand : {&_parts.leftHand, &_parts.rightHand}) {
        hand->KillAllTweens();
        hand->RestoreInitialState();
    }

    _currentResult = _rules.rockPaperScissors.Play(choice);
    if (const auto& outcome = _currentResult->Outcome()) {
        // The reward is owed from here, before anything is shown, so closing the panel during the
        // reveal still credits it from _uncredited. isWin is stored because RevealDecidedReward
        // marks the end flow for wins only.
        _decidedReward = PendingReward{_nextRewardId++, *outcome, _currentResult->IsWin()};
        _uncredited.push_back(*_decidedReward);
    }
    _parts.leftHand.SetChoiceSprite(_currentResult->PlayerChoice());
    _parts.rightHand.SetChoiceSprite(_currentResult->OpponentChoice());

    // Comes after the entry is consumed, because a currency change in between would run
    // RefreshCurrency and could turn the choices back on.
    SetChoicesInteractable(false);
    _parts.leftHand.PlayPunchAnimation();
    _parts.rightHand.PlayPunchAnimation();
    if (TweenRunner* tweens = Tweens())
        _revealDelay = tweens->DelayedCall(
            _settings.resultRevealDelay, [this] { ShowResult(); }, true, this);
    else
        ShowResult();
}

// Hands the decided reward on to the display stage. ShowResult and
// CompletePendingRewardImmediately both come through here, so a hurried round marks the end flow
// just like one shown in full.
void UIRockPaperScissorsPanel::RevealDecidedReward() {
    if (!_decidedReward)
        return;
    _pendingFloatingReward = std::move(_decidedReward);
    // Moving from an optional leaves it holding a moved-from value, so without this reset the
    // guard above would let the same reward through again.
    _decidedReward.reset();
    if (!_pendingFloatingReward->isWin)
        return;
    if (_pendingFloatingReward->outcome.OutcomeType() == RPSOutcomeType::MapExpandItem)
        _parts.endFlowController.MarkMapExpandReward();
    else if (_pendingFloatingReward->outcome.OutcomeType() == RPSOutcomeType::GameplayCards)
        _parts.endFlowController.MarkGameplayCardReward();
}

void UIRockPaperScissorsPanel::ShowResult() {
    if (!_currentResult)
        return;
    // Choices come back as soon as the result is visible, so the player can cut the display short
    // by choosing again.
    SetChoicesInteractable(_rules.rockPaperScissors.CanPlay());
    const RPSGameResult& result = *_currentResult;
    _parts.resultText.SetText(result.IsWin()    ? _settings.winText
                              : result.IsDraw() ? _settings.drawText
                                                : _settings.loseText);
    Pop(_parts.resultTextContainer, _resultPop);

    const bool cardWin = result.IsWin() && result.Outcome() &&
                         result.Outcome()->OutcomeType() == RPSOutcomeType::GameplayCards;
    PlaySound(result.IsDraw()                              ? _settings.drawSfx
              : result.ResultType() == RPSResultType::Lose ? _settings.loseSfx
              : cardWin                                    ? _settings.cardRewardSfx
                                                           : _settings.winSfx);

    RevealDecidedReward();
    // A reward is shown whether or not the round was won, and an amount of 3 reads +3. The fail
    // container is for rounds with no outcome.
    if (_pendingFloatingReward) {
        const RPSOutcomeData& outcome = _pendingFloatingReward->outcome;
        _parts.rewardIcon.SetSprite(IconOf(outcome));
        _parts.rewardAmountText.SetText(fmt::format("+{}", outcome.RewardAmount()));
        _parts.failContainer.GetNode().SetActive(false);
        Pop(_parts.rewardContainer, _rewardPop);
    } else {
        _parts.rewardContainer.GetNode().SetActive(false);
        Pop(_parts.failContainer, _failPop);
    }
    if (TweenRunner* tweens = Tweens())
        _displayDelay = tweens->DelayedCall(
            _settings.resultDisplayDuration, [this] { FinishDisplay(); }, true, this);
    else
        FinishDisplay();
}

// Grows a display from nothing to full size. The old tween is killed first, or it could go on
// scaling the same node; unscaled time keeps the pop moving while the session holds the game
// paused.
void UIRockPaperScissorsPanel::Pop(RectTransform& display, TweenHandle& handle) {
    handle.Kill();
    Node& node = display.GetNode();
    node.SetLocalScale(glm::vec3(0));
    node.SetActive(true);
    if (TweenRunner* tweens = Tweens())
        handle =
            tweens->Scale(node, 1.0f, _settings.popAnimationDuration).SetEase(Ease::OutBack).SetUnscaled();
    else
        node.SetLocalScale(glm::vec3(1));
}

void UIRockPaperScissorsPanel::FinishDisplay() {
    _parts.resultTextContainer.GetNode().SetActive(false);
    if (_pendingFloatingReward) {
        FlyPendingReward();
        return;
    }
    _parts.rewardContainer.GetNode().SetActive(false);
    _parts.failContainer.GetNode().SetActive(false);
    PrepareNextRound();
    if (!_rules.rockPaperScissors.CanPlay())
        StartEndFlow();
}

std::string UIRockPaperScissorsPanel::IconOf(const RPSOutcomeData& outcome) const {
    if (IsResourceOutcome(outcome.OutcomeType()) && !_settings.coinRewardIconOverride.empty())
        return _settings.coinRewardIconOverride;
    return outcome.OutcomeIcon().name;
}

RectTransform* UIRockPaperScissorsPanel::TargetOf(const RPSOutcomeData& outcome) const {
    if (IsResourceOutcome(outcome.OutcomeType()))
        return &RectOf(_parts.remainsIcon);
    if (UIRPSSessionRewardElement* slot = _parts.sessionRewardsController.GetTargetElement(outcome))
        return &slot->TargetContainer();
    return nullptr;
}

float UIRockPaperScissorsPanel::EndScaleOf(const RPSOutcomeData& outcome) const {
    const auto& settings = _parts.floatingRewardController.GetSettings();
    return IsItemOutcome(outcome.OutcomeType()) ? settings.itemEndScale : settings.currencyEndScale;
}

void UIRockPaperScissorsPanel::FlyPendingReward() {
    // Copied and cleared before the flight, so that a new round or a close during it does not
    // launch the same reward twice.
    const PendingReward reward = *_pendingFloatingReward;
    _pendingFloatingReward.reset();
    _parts.rewardContainer.GetNode().SetActive(false);
    RectTransform* target = TargetOf(reward.outcome);
    if (target == nullptr) {
        Credit(reward.id);
        PrepareNextRound();
        if (!_rules.rockPaperScissors.CanPlay())
            StartEndFlow();
        return;
    }
    // The next round opens during the flight if it can already be paid. If not, say with an entry
    // of 2, 0 held and 2 flying in, this only turns the choices off, and the callback tries again
    // after Credit.
    PrepareNextRound();
    const float duration = _parts.floatingRewardController.GetSettings().floatDuration;
    _parts.floatingRewardController.PlayFloatingRewardInternal(
        _parts.rewardContainer, *target, IconOf(reward.outcome), EndScaleOf(reward.outcome), duration,
        [this, id = reward.id] {
            Credit(id);
            if (_rules.rockPaperScissors.CanPlay())
                PrepareNextRound();
            else
                StartEndFlow();
        });
}

// Cuts a reveal or display short without losing its reward, which is credited on the spot or sent
// on a faster flight. What follows is left to the caller, so the callback only credits.
void UIRockPaperScissorsPanel::CompletePendingRewardImmediately() {
    _displayDelay.Kill();
    _parts.resultTextContainer.GetNode().SetActive(false);
    _parts.failContainer.GetNode().SetActive(false);
    // A round still being revealed has its payout decided: it goes the same way as one on display.
    if (_decidedReward) {
        _revealDelay.Kill();
        RevealDecidedReward();
    }
    if (!_pendingFloatingReward)
        return;
    const PendingReward reward = *_pendingFloatingReward;
    _pendingFloatingReward.reset();
    _parts.rewardContainer.GetNode().SetActive(false);
    RectTransform* target = TargetOf(reward.outcome);
    if (target == nullptr) {
        Credit(reward.id);
        return;
    }
    // Flies in under a third of the usual time: a float of 1 second would take 0.3.
    const float duration = _parts.floatingRewardController.GetSettings().floatDuration * 0.3f;
    _parts.floatingRewardController.PlayFloatingRewardInternal(
        _parts.rewardContainer, *target, IconOf(reward.outcome), EndScaleOf(reward.outcome), duration,
        [this, id = reward.id] { Credit(id); });
}

// Resets the hands once per round, although a flight calls it at both start and landing. The flag
// is set only when a round can be paid, so a refused call can succeed later; PlayChoice clears it.
void UIRockPaperScissorsPanel::PrepareNextRound() {
    if (_isNextRoundPrepared)
        return;
    const bool canPlay = _rules.rockPaperScissors.CanPlay();
    SetChoicesInteractable(canPlay);
    if (!canPlay)
        return;
    _isNextRoundPrepared = true;
    for (UIRPSHand* hand : {&_parts.leftHand, &_parts.rightHand}) {
        hand->ResetToDefault();
        hand->StartAnimation();
    }
}

// The pending reward goes first because revealing it may mark the end flow, which has to happen
// before that flow starts.
void UIRockPaperScissorsPanel::OnCloseClicked() {
    CompletePendingRewardImmediately();
    StartEndFlow();
}

// Reached from the close button, a finished display or a landing reward, so only the first call
// counts. Raising the flag also keeps later currency changes from turning the choices on.
void UIRockPaperScissorsPanel::StartEndFlow() {
    if (_isEndFlowActive)
        return;
    _isEndFlowActive = true;
    SetChoicesInteractable(false);
    _parts.closeButton.GetNode().SetActive(false);
    _parts.endFlowController.StartEndFlow();
}

// Pays a reward at most once. A flight's callback and CreditEverythingDecided may both ask for the
// same id, and whichever comes second finds it gone.
void UIRockPaperScissorsPanel::Credit(int id) {
    const auto it = std::find_if(_uncredited.begin(), _uncredited.end(),
                                 [id](const PendingReward& reward) { return reward.id == id; });
    if (it == _uncredited.end())
        return;
    // A copy, because erasing destroys the entry. Erasing before ApplyReward also keeps a nested
    // call for this id from paying again.
    const RPSOutcomeData outcome = it->outcome;
    _uncredited.erase(it);
    _rules.rockPaperScissors.ApplyReward(&outcome);
    _parts.sessionRewardsController.UpdateReward(outcome);
    if (outcome.RewardItem() != nullptr && IsItemOutcome(outcome.OutcomeType()))
        _sessionRewardLog.push_back(outcome);
}

void UIRockPaperScissorsPanel::CreditEverythingDecided() {
    // Credit erases the front entry each time, so the loop ends once the list is empty.
    while (!_uncredited.empty())
        Credit(_uncredited.front().id);
    _decidedReward.reset();
    _pendingFloatingReward.reset();
}

void UIRockPaperScissorsPanel::KillPanelTweens() {
    _resultPop.Kill();
    _rewardPop.Kill();
    _failPop.Kill();
    _revealDelay.Kill();
    _displayDelay.Kill();
}

void UIRockPaperScissorsPanel::OnDisabled() {
    if (!_isSessionActive)
        return;
    _isSessionActive = false;
    // Dropped before crediting, so that currency paid out below does not reach RefreshCurrency on
    // a closing panel.
    _connections.Clear();
    if (!GetScene().IsTearingDown())
        CreditEverythingDecided();
    _parts.endFlowController.Cleanup();
    KillPanelTweens();
    _parts.floatingRewardController.Reset();
    for (UIRPSHand* hand : {&_parts.leftHand, &_parts.rightHand}) {
        hand->KillAllTweens();
        hand->RestoreInitialState();
    }
    _parts.closeButton.GetNode().SetActive(true);
    _entryInventoryItem = nullptr;
    TimeService::Resume();
    OnHidden();
}

}  // namespace quorvane
