/*
 * Shows an alert and leaves a delayed call to switch the root off again, keeping that call's
 * handle so that the next alert can cancel it.
 */
#include "ui/battle/ui_wave_alert_message.h"

#include "battle/waves/waves_config.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace quorvane {

void UIWaveAlertMessage::OnCreated() {
    _rootContainer.SetActive(false);
}

void UIWaveAlertMessage::ShowAlert(const AlertData& alertData) {
    // Without this, an alert arriving 1.5 s after another would be hidden 0.5 s later by the
    // earlier call.
    _currentDelayedCall.Kill();
    _rootContainer.SetActive(true);
    const bool hasIcon = !alertData.Icon().IsEmpty();
    if (hasIcon)
        _alertIcon.SetSprite(alertData.Icon().name);
    _alertIcon.GetNode().SetActive(hasIcon);
    _messageText.SetText(alertData.Message());
    if (auto* tweens = GetScene().Service<TweenRunner>())
        _currentDelayedCall = tweens->DelayedCall(
            MESSAGE_DISPLAY_DURATION, [this] { _rootContainer.SetActive(false); }, false, &_rootContainer);
}

}  // namespace quorvane
