/*
 * Shows one reward as an icon and a compact amount, and can double that amount on screen.
 * Construct stores the reward, and the tap handler and the doubling both work from that stored
 * copy. The badge, background, button and item message are optional, and each use checks for them
 * first.
 */
#include "ui/rewards/ui_reward_element.h"

#include "core/formats/number_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_item_message.h"

#include <cmath>

namespace quorvane {

void UIRewardElement::Construct(const ShownReward& reward) {
    _reward = reward;
    _icon.SetSprite(reward.icon);
    _amount.SetText(FormatCompact(static_cast<int>(reward.amount)));
    if (_doubleBadge != nullptr)
        _doubleBadge->SetActive(false);
}

// The icon's node must carry a RectTransform, as the result is dereferenced unchecked.
RectTransform& UIRewardElement::IconRectTransform() const {
    return *_icon.GetNode().GetComponent<RectTransform>();
}

void UIRewardElement::HideBackground() {
    if (_background != nullptr)
        _background->SetEnabled(false);
}

void UIRewardElement::DisableMaskable() {
    _icon.SetMaskable(false);
    _amount.SetMaskable(false);
    if (_background != nullptr)
        _background->SetMaskable(false);
}

void UIRewardElement::OnEnabled() {
    // The handler reads the stored reward at the moment of the tap, so a later Construct needs no
    // new connection.
    if (_button != nullptr && _itemMessage != nullptr)
        _clicked = _button->OnClick().Connect([this] {
            _itemMessage->ShowMessage(_reward.title, _reward.description,
                                      *GetNode().GetComponent<RectTransform>());
        });
}

void UIRewardElement::OnDisabled() {
    _clicked.Disconnect();
}

void UIRewardElement::ApplyDoubleReward() {
    const std::int64_t from = _reward.amount;
    // The stored amount doubles at once and only the label lags: 250 becomes 500 here, then the
    // text counts from 250 to 500. A second call would double it again to 1000.
    _reward.amount *= 2;
    if (_doubleBadge != nullptr)
        _doubleBadge->SetActive(true);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr) {
        _amount.SetText(FormatCompact(static_cast<int>(_reward.amount)));
        return;
    }
    _bounce.Kill();
    GetNode().SetLocalScale(kDoubleScale);
    _bounce = tweens->Scale(GetNode(), 1.0f, kDoubleSeconds).SetEase(Ease::OutBack).SetUnscaled();
    _count.Kill();
    _count =
        tweens
            ->Value<double>(static_cast<double>(from), static_cast<double>(_reward.amount), kDoubleSeconds,
                            [this](const double& value) {
                                // Rounding to the nearest whole makes an in-between 374.6 count as
                                // 375 rather than 374.
                                _amount.SetText(FormatCompact(static_cast<int>(std::llround(value))));
                            })
            .SetUnscaled()
            .SetOwner(*this);
}

}  // namespace quorvane
