/*
 * Connects the shared reroll button to the shop panel, which decides whether it may show or be
 * pressed and turns the cards, while the base class handles the rest. The panel's state event
 * refreshes the button while it is enabled. Without a panel, showing and pressing are both
 * refused.
 */
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_reroll.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_panel.h"

namespace quorvane {

void UIMysteryCardShopReroll::OnEnabled() {
    BaseUIUpgradesReroll::OnEnabled();
    if (_panel != nullptr)
        _stateChanged = _panel->OnRerollStateChanged.Connect([this] { UpdateButtonVisibility(); });
    // The state may have changed while the button was disabled and not listening, so it is read
    // once now.
    UpdateButtonVisibility();
}

void UIMysteryCardShopReroll::OnDisabled() {
    _stateChanged.Disconnect();
    _appear.Kill();
    // The base is shut down last, the reverse of OnEnabled.
    BaseUIUpgradesReroll::OnDisabled();
}

bool UIMysteryCardShopReroll::CanShowButton() const {
    return _panel != nullptr && _panel->CanReroll();
}

bool UIMysteryCardShopReroll::IsButtonInteractable() const {
    return _panel != nullptr && !_panel->IsAnyCardFlipping();
}

void UIMysteryCardShopReroll::PerformReroll() {
    if (_panel != nullptr)
        _panel->RerollRevealedCards();
}

void UIMysteryCardShopReroll::OnButtonAppeared(RectTransform& buttonTransform) {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    Node& button = buttonTransform.GetNode();
    button.SetLocalScale(0);
    // A previous growth still running would write the same scale as the new one.
    _appear.Kill();
    _appear = tweens->Scale(button, 1.0f, APPEAR_ANIMATION_DURATION)
                  .SetEase(Ease::OutBack)
                  .SetUnscaled()
                  .SetTarget(*this);
}

}  // namespace quorvane
