/*
 * Takes a session from its last round to the Continue tap. Initialize stores the panel's callbacks
 * and connects the two buttons, StartEndFlow waits and then lets ShowEnd lay out the closing view,
 * and Reset puts the moved and shrunk parts back for the next session. The two reward marks are
 * shared state: they decide whether the fanfare and the video offer appear and where OnContinue
 * leads. With no tween runner the same end state is reached at once.
 */
#include "ui/minigames/rock_paper_scissors/ui_rps_end_flow_controller.h"

#include "battle/board/grid_expand_system.h"
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_system.h"
#include "battle/run/gameplay_scene_navigation.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"
#include "ui/minigames/rock_paper_scissors/ui_rps_session_rewards.h"

namespace quorvane {

void UIRPSEndFlowController::Initialize(Panel panel, Node& closeButton,
                                        UIRPSSessionRewardsController& sessionRewards, TweenRunner* tweens) {
    _panel = std::move(panel);
    _closeButton = &closeButton;
    _sessionRewards = &sessionRewards;
    _tweens = tweens;
    // Taken on the first call only: ShowEnd moves the row, so a later reading could record the
    // centre as the start position.
    if (!_hasStartPosition) {
        _rowStartPosition = _parts.sessionRewardsContainer.AnchoredPosition();
        _hasStartPosition = true;
    }
    // Cleared first, so that a repeated Initialize does not leave two handlers on a button and
    // grant the video's rewards twice.
    _connections.Clear();
    _connections += _parts.continueButton.OnClick().Connect([this] { OnContinue(); });
    _connections += _parts.doubleRewardButton.OnRewardedVideoCompleted.Connect(
        [this](bool success) { OnRewardedVideoCompleted(success); });
}

void UIRPSEndFlowController::Reset() {
    // The tweens go before the scales and the position are restored, since one still running would
    // write over them, and a pending delay would still open the end view.
    KillAllTweens();
    _hasGameplayCardReward = false;
    _hasMapExpandReward = false;
    _isStarted = false;
    _parts.continueButton.GetNode().SetActive(false);
    _parts.doubleRewardButton.Hide();
    _parts.confetti.SetActive(false);
    for (RectTransform* rect :
         {&_parts.choiceButtonsContainer, &_parts.handsContainer, &_parts.remainsContainer})
        rect->GetNode().SetLocalScale(glm::vec3(1));
    if (_hasStartPosition)
        _parts.sessionRewardsContainer.SetAnchoredPosition(_rowStartPosition);
}

void UIRPSEndFlowController::StartEndFlow() {
    // Further calls do nothing until Reset clears the flag.
    if (_isStarted)
        return;
    _isStarted = true;
    if (_closeButton != nullptr)
        _closeButton->SetActive(false);
    if (_tweens == nullptr) {
        ShowEnd();
        return;
    }
    _delay = _tweens->DelayedCall(
        _settings.endFlowDelay, [this] { ShowEnd(); }, true, &_parts.continueButton.GetNode());
}

void UIRPSEndFlowController::ShowEnd() {
    const float duration = _settings.animationDuration;
    if (_tweens != nullptr) {
        _hideChoices = _tweens->Scale(_parts.choiceButtonsContainer.GetNode(), 0.0f, duration).SetUnscaled();
        _hideHands = _tweens->Scale(_parts.handsContainer.GetNode(), 0.0f, duration).SetUnscaled();
        _hideRemains = _tweens->Scale(_parts.remainsContainer.GetNode(), 0.0f, duration).SetUnscaled();
        RectTransform& row = _parts.sessionRewardsContainer;
        _move = _tweens
                    ->To<glm::vec2>([&row] { return row.AnchoredPosition(); },
                                    [&row](const glm::vec2& at) { row.SetAnchoredPosition(at); },
                                    _settings.rewardsCenterPosition, duration)
                    .SetEase(Ease::OutBack)
                    .SetUnscaled()
                    .SetTarget(row.GetNode());
    } else {
        for (RectTransform* rect :
             {&_parts.choiceButtonsContainer, &_parts.handsContainer, &_parts.remainsContainer})
            rect->GetNode().SetLocalScale(glm::vec3(0));
        _parts.sessionRewardsContainer.SetAnchoredPosition(_settings.rewardsCenterPosition);
    }
    if (HasItemReward()) {
        if (_panel.playSound)
            _panel.playSound(_settings.rewardResultSound);
        _parts.confetti.SetActive(true);
    }
    _parts.continueButton.GetNode().SetActive(true);
    if (HasItemReward())
        _parts.doubleRewardButton.Show();
}

void UIRPSEndFlowController::OnContinue() {
    // The marks and the callback are copied before close() runs, because a close that leads to
    // Reset clears the marks. Cards take precedence: with both kinds won, the shop opens and
    // expand mode is not activated.
    const bool card = _hasGameplayCardReward;
    const bool expand = _hasMapExpandReward;
    std::function<void()> close = _panel.close;
    if (card) {
        if (close)
            close();
        _navigation.OpenMysteryCardShopPanel(nullptr);
        return;
    }
    // Expand mode is switched on before the panel closes, whereas the shop above opens only after
    // it.
    if (expand)
        _gridExpandSystem.ActivateExpandMode();
    if (close)
        close();
}

void UIRPSEndFlowController::OnRewardedVideoCompleted(bool success) {
    // The confetti stops whatever the video's outcome. After a failure nothing is granted and the
    // offer is not hidden here.
    _parts.confetti.SetActive(false);
    if (!success)
        return;
    _parts.doubleRewardButton.Hide();
    if (!_panel.sessionRewardLog)
        return;
    // A copy: crediting may not change the log, but the walk must not depend on it.
    const std::vector<RPSOutcomeData> log = _panel.sessionRewardLog();
    for (const RPSOutcomeData& outcome : log) {
        // Asked anew for each expand item instead of once before the walk. An item there is no
        // room for is neither applied nor added to the row, and the walk goes on with the next
        // one.
        if (outcome.OutcomeType() == RPSOutcomeType::MapExpandItem &&
            !_gridExpandSystem.CanReceiveMoreExpandItems())
            continue;
        _rockPaperScissors.ApplyReward(&outcome);
        // The row adds the amount to what it already counts: an item standing at x2 from one
        // logged reward of 2 goes to x4.
        if (_sessionRewards != nullptr)
            _sessionRewards->UpdateReward(outcome);
    }
}

void UIRPSEndFlowController::KillAllTweens() {
    _delay.Kill();
    _hideChoices.Kill();
    _hideHands.Kill();
    _hideRemains.Kill();
    _move.Kill();
}

void UIRPSEndFlowController::Cleanup() {
    // After this the buttons do nothing until Initialize connects them again.
    _connections.Clear();
    KillAllTweens();
    Reset();
}

}  // namespace quorvane
