/*
 * Runs the countdown of the offer from Open until a decline or a completed video ends it. The
 * countdown, the continue button and the video event can each end it, and _isActive lets only the
 * first of them through.
 */
#include "ui/run/ui_revive_popup.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvane {

void UIRevivePopup::Open(std::function<void()> onRevive, std::function<void()> onDecline) {
    _onRevive = std::move(onRevive);
    _onDecline = std::move(onDecline);
    _timer = TIMER_DURATION;
    _isActive = true;
    Display();
    GetNode().SetActive(true);
}

void UIRevivePopup::OnEnabled() {
    _connections.Clear();
    _connections +=
        _rewardedVideoButton.OnRewardedVideoCompleted.Connect([this](bool success) { OnVideo(success); });
    _connections += _continueButton.OnClick().Connect([this] { Decline(); });
}

void UIRevivePopup::Update(float /*deltaTime*/) {
    if (!_isActive)
        return;
    // The battle is paused behind the popup: the countdown is in real time.
    _timer -= GetScene().Time().unscaledDelta;
    Display();
    if (_timer <= 0)
        Decline();
}

void UIRevivePopup::Display() {
    // The last tick can take the timer below zero, so the shown time stops there; with 1.5 seconds
    // left the image fills to 0.25.
    const float left = std::max(_timer, 0.0f);
    _timerFillImage.SetFillAmount(left / TIMER_DURATION);
    _timerText.SetText(fmt::format(fmt::runtime(TIMER_TEXT_FORMAT), left));
}

void UIRevivePopup::Decline() {
    if (!_isActive)
        return;
    // Lowered before the callback runs, so that a press, a tick or a video result arriving later
    // finds the offer already closed.
    _isActive = false;
    if (auto decline = std::move(_onDecline))
        decline();
    GetNode().SetActive(false);
}

void UIRevivePopup::OnVideo(bool success) {
    if (!success || !_isActive)
        return;
    _isActive = false;
    if (auto revive = std::move(_onRevive))
        revive();
    GetNode().SetActive(false);
}

}  // namespace quorvane
