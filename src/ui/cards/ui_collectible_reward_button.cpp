/*
 * Shows a reward to claim, then floats its icon and amount upward once tapped. Construct arms the
 * button for one claim, which hides the button, starts the float and calls back at once without
 * waiting for it. When the float ends the whole element hides itself, until the next Construct.
 */
#include "ui/cards/ui_collectible_reward_button.h"

#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

void UICollectibleRewardButton::Construct(const RewardData& reward, std::function<void()> onClaimed) {
    _reward = reward;
    _onClaimed = std::move(onClaimed);
    const std::string icon =
        reward.InventoryItemData() != nullptr ? reward.InventoryItemData()->Icon().name : "";
    _parts.rewardIcon.SetSprite(icon);
    _parts.floatingIcon.SetSprite(icon);
    const std::string amount = fmt::format("+{}", reward.Amount());
    _parts.amountText.SetText(amount);
    _parts.floatingText.SetText(amount);
    // Stopped before the element is shown, or the last float's completion would hide the new
    // reward.
    _animationSequence.Kill();
    _parts.floatingRectTransform.GetNode().SetActive(false);
    _parts.buttonClick.GetNode().SetActive(true);
    GetNode().SetActive(true);
}

void UICollectibleRewardButton::Hide() {
    _animationSequence.Kill();
    GetNode().SetActive(false);
}

void UICollectibleRewardButton::OnEnabled() {
    _clicked = _parts.buttonClick.OnClick().Connect([this] { Claim(); });
}

// Ends the float along with the tap connection, so neither acts on a hidden element.
void UICollectibleRewardButton::OnDisabled() {
    _clicked.Disconnect();
    _animationSequence.Kill();
}

// The button goes first, so one Construct allows one claim. The callback comes last and runs from
// a copy, so it may itself call Construct, which replaces _onClaimed, or Hide, which stops the
// float just started.
void UICollectibleRewardButton::Claim() {
    _parts.buttonClick.GetNode().SetActive(false);
    _animationSequence.Kill();
    RectTransform& floating = _parts.floatingRectTransform;
    floating.GetNode().SetActive(true);
    floating.SetAnchoredPosition({0, 0});
    _parts.floatingContainer.SetAlpha(1);
    if (auto* tweens = GetScene().Service<TweenRunner>()) {
        Sequence& sequence = tweens->CreateSequence();
        sequence.Insert(0, tweens
                               ->Value(0.0f, kFloatDistance, kFloatDuration,
                                       [&floating](const float& y) {
                                           floating.SetAnchoredPosition({0, y});
                                       })
                               .SetEase(Ease::OutCubic));
        CanvasGroup& group = _parts.floatingContainer;
        // Starts kFadeOutDuration before the end, so the fade and the rise finish together.
        sequence.Insert(
            kFloatDuration - kFadeOutDuration,
            tweens->Value(1.0f, 0.0f, kFadeOutDuration, [&group](const float& a) { group.SetAlpha(a); }));
        sequence.OnComplete([this] {
            _parts.floatingRectTransform.GetNode().SetActive(false);
            GetNode().SetActive(false);
        });
        // Unscaled, so the float keeps its pace when game time is slowed or paused.
        _animationSequence = sequence.SetUnscaled().SetOwner(*this);
    }
    // The claim is the popup's; the float is only its echo.
    if (std::function<void()> onClaimed = _onClaimed)
        onClaimed();
}

}  // namespace quorvane
