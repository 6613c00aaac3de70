/*
 * Fills in the tab's authored icon, title and message once, then mirrors the feature's state onto
 * the tab and its alert mark. Enabling connects and then calls the handler directly, so the tab is
 * right before any event arrives.
 */
#include "ui/menu/ui_navigation_feature.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_message.h"
#include "ui/menu/ui_navigation_button.h"

namespace quorvane {

void UINavigationFeature::OnCreated() {
    if (_parts.featureIcon != nullptr)
        _parts.featureIcon->SetSprite(_featureItemData.icon);
    if (_parts.featureTitle != nullptr)
        _parts.featureTitle->SetText(_featureItemData.title);
    if (_parts.buttonMessage != nullptr)
        _parts.buttonMessage->SetMessage(_featureItemData.unlockAtRequirementMessage);
}

void UINavigationFeature::OnEnabled() {
    // After an unlock has been seen, showing the tab again must not redraw it, as SetUnlocked
    // would hide a focused tab's page.
    if (_isUnlocked || _featureItem == nullptr)
        return;
    _statusChanged =
        _featureItem->OnFeatureItemStatusChanged().Connect([this] { OnFeatureItemStatusChanged(); });
    OnFeatureItemStatusChanged();
}

void UINavigationFeature::OnFeatureItemStatusChanged() {
    _isUnlocked = _featureItem->IsUnlocked();
    _parts.navigationButton.SetUnlocked(_isUnlocked);
    if (_parts.alertMark != nullptr)
        _parts.alertMark->SetActive(_isUnlocked);
}

}  // namespace quorvane
