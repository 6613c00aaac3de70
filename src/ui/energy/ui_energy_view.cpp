/*
 * Shows the energy amount with its maximum and the recovery time, and offers its container as the
 * landing place for floating energy rewards. ShowAmount records in _shown every number it writes,
 * including each step of a running count, so a new count starts from what the player sees. The
 * recovery timer follows the system's real amount instead, which may be ahead of the number on
 * display. Registration with the floating rewards and the event connections last from enable to
 * disable.
 */
#include "ui/energy/ui_energy_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/ui_reward_floating.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {

const std::string& UIEnergyView::EnergyGuid() const {
    // The function returns a reference, so the fallback must outlive the call, which a static does
    // and a plain local would not.
    static const std::string none;
    const EnergyItemData* item = _energySystem.GetEnergyConfig().GetEnergyItemData();
    return item != nullptr ? item->Guid() : none;
}

void UIEnergyView::OnCreated() {
    _parts.icon.SetSprite(_energySystem.GetEnergyConfig().Icon().name);
}

void UIEnergyView::OnEnabled() {
    if (_floating != nullptr)
        _floating->AddTargetContainer(EnergyGuid(), _parts.landingContainer);
    _connections += _parts.purchaseButton.OnClick().Connect([this] {
        if (_navigation != nullptr)
            _navigation->OpenPurchaseEnergyPopup();
    });
    _connections += _energySystem.OnAmountChanged.Connect([this](int amount) { OnAmountChanged(amount); });
    _connections += _energySystem.OnTimeChanged.Connect([this] { RefreshRecoveryTime(); });
    // Redraws the number on display against the new maximum, so a running count is not cut short:
    // 40/100 becomes 40/120.
    _connections += _energySystem.OnMaxAmountChanged.Connect([this](int) { ShowAmount(_shown); });
    // A count still running would overwrite the current amount written next.
    _count.Kill();
    ShowAmount(_energySystem.EnergyAmount());
    RefreshRecoveryTime();
}

void UIEnergyView::OnDisabled() {
    if (_floating != nullptr)
        _floating->RemoveTargetContainer(EnergyGuid());
    _connections.Clear();
    _count.Kill();
}

void UIEnergyView::ShowAmount(int amount) {
    _shown = amount;
    _parts.amount.SetText(fmt::format("{}/{}", amount, _energySystem.MaxAmount()));
}

void UIEnergyView::RefreshRecoveryTime() {
    const bool recovering = _energySystem.EnergyAmount() < _energySystem.MaxAmount();
    _parts.recoveryTime.GetNode().SetActive(recovering);
    if (!recovering)
        return;
    // Hours are left out: a period is shorter than an hour.
    const auto seconds = static_cast<long long>(_energySystem.TimeToRecover().TotalSeconds());
    // Fractions of a second are cut off, not rounded: 754.9 seconds becomes 754 and shows as
    // 12:34.
    _parts.recoveryTime.SetText(fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60));
}

void UIEnergyView::OnAmountChanged(int amount) {
    // Runs before the comparison with _shown, because the timer depends on the real amount and
    // must be refreshed even when the displayed number already matches.
    RefreshRecoveryTime();
    if (amount == _shown)
        return;
    auto* tweens = GetScene().Service<TweenRunner>();
    // A gain of exactly one is written at once, without count or bounce: 14 to 15 is immediate,
    // while 14 to 13 still counts. A scene with no tween runner takes the same path for any
    // change.
    if (amount == _shown + 1 || tweens == nullptr) {
        _count.Kill();
        ShowAmount(amount);
        return;
    }
    // Only a rise bounces the landing container; spending energy just counts down.
    if (amount > _shown) {
        _bounce.Kill();
        Node& landing = _parts.landingContainer.GetNode();
        landing.SetLocalScale(kLandingScale);
        _bounce = tweens->Scale(landing, 1.0f, kCountSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
    _count.Kill();
    // If a change to 25 arrives while a count from 10 to 20 shows 14, the new count runs from 14
    // to 25. Steps are rounded to whole points, and the end writes the exact amount.
    _count = tweens
                 ->Value<double>(
                     static_cast<double>(_shown), static_cast<double>(amount), kCountSeconds,
                     [this](const double& value) { ShowAmount(static_cast<int>(std::llround(value))); })
                 .SetEase(Ease::Linear)
                 .SetUnscaled()
                 .SetOwner(*this)
                 .OnComplete([this, amount] { ShowAmount(amount); });
}

}  // namespace quorvane
