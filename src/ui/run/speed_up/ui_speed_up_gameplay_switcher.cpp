/*
 * Keeps the speed switch in step with three sources: the feature's status, the purchase state and
 * the current speed. Changes of the first two go through ApplyFeatureStatus, which ends in
 * Refresh, while a speed change needs Refresh alone. A click never repaints by itself: it changes
 * the gameplay system or opens the purchase popup, and the pictures follow the system's event.
 */
#include "ui/run/speed_up/ui_speed_up_gameplay_switcher.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "battle/run/speed_up/speed_up_alert_system.h"
#include "battle/run/speed_up/speed_up_gameplay_system.h"
#include "battle/run/speed_up/speed_up_purchase_system.h"
#include "engine/widgets/image.h"
#include "meta/features/feature_item.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UISpeedUpGameplaySwitcher::OnEnabled() {
    // One pointer stands for all four, since Inject sets them together.
    if (_speedUpGameplaySystem == nullptr)
        return;
    // Inject can run OnEnabled again on an active component; without clearing, each event would be
    // handled twice.
    _connections.Clear();
    _featureItem = _speedUpAlertSystem->SpeedUpFeatureItem();
    if (_featureItem != nullptr)
        _connections += _featureItem->OnFeatureItemStatusChanged.Connect(
            [this](const FeatureItem&) { ApplyFeatureStatus(); });
    _connections += _speedUpGameplaySystem->OnSpeedUpStateChanged.Connect([this] { Refresh(); });
    _connections += _speedUpPurchaseSystem->OnUnlockedStatusChanged.Connect([this] { ApplyFeatureStatus(); });
    _connections += _parts.switcherButtonClick.OnClick().Connect([this] { OnClick(); });
    ApplyFeatureStatus();
}

void UISpeedUpGameplaySwitcher::ApplyFeatureStatus() {
    // Either condition is enough: a locked feature with the unlimited speed-up is available, and a
    // missing feature item counts as locked.
    const bool available = (_featureItem != nullptr && _featureItem->IsUnlocked()) ||
                           _speedUpPurchaseSystem->HasUnlimitedSpeedUp();
    _parts.switcherButtonClick.SetActionable(available);
    _parts.acceleratedSpeedIcon.SetSprite(available ? _parts.acceleratedSpeedSprite : _parts.lockedSprite);
    if (!available && _featureItem != nullptr)
        _parts.switcherButtonClick.SetMessage(_featureItem->UnlockRequirementMessage());
    Refresh();
}

void UISpeedUpGameplaySwitcher::Refresh() {
    const bool on = _speedUpGameplaySystem->IsSpeedUpEnabled();
    _parts.normalSpeedImage.SetColor(on ? _parts.inactiveColor : _parts.activeColor);
    _parts.acceleratedSpeedImage.SetColor(on ? _parts.activeColor : _parts.inactiveColor);
}

void UISpeedUpGameplaySwitcher::OnClick() {
    // Any click that arrives here marks the popup as visited, even one that only switches the
    // speed off.
    _speedUpAlertSystem->MarkPopupVisited();
    if (_speedUpGameplaySystem->IsSpeedUpEnabled()) {
        _speedUpGameplaySystem->SetEnabled(false);
        return;
    }
    // Turning off needed no permission; turning on needs the stage unlock or the unlimited one.
    // With neither, the speed stays normal and the popup takes over.
    if (!_speedUpPurchaseSystem->IsUnlockedForCurrentStage() &&
        !_speedUpPurchaseSystem->HasUnlimitedSpeedUp()) {
        _uiGameplaySceneNavigation->OpenSpeedUpPurchasePopup();
        return;
    }
    _speedUpGameplaySystem->SetEnabled(true);
}

}  // namespace quorvane
