/*
 * Fills in the icon and title the first time it is enabled, then shows the button object only
 * while the feature is unlocked, and passes clicks to analytics and to the open callback.
 */
#include "ui/features/ui_feature_floating_button.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/features/feature_item.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIFeatureFloatingButton::OnEnabled() {
    if (!_isSetUp) {
        _isSetUp = true;
        _parts.featureIcon.SetSprite(_parts.featureItemData.Icon().name);
        _parts.featureTitle.SetText(_parts.featureItemData.SingleLineTitle());
    }
    // Without a feature nothing is connected: the button object keeps its active state and clicks
    // are not handled.
    if (_featureItem == nullptr)
        return;
    _connections +=
        _featureItem->OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) { Refresh(); });
    _connections += _parts.buttonClick.OnClick().Connect([this] { OnClick(); });
    // The status may have changed while the connections were cleared, so it is also read once
    // here.
    Refresh();
}

void UIFeatureFloatingButton::Refresh() {
    _parts.buttonObject.SetActive(_featureItem->IsUnlocked());
}

void UIFeatureFloatingButton::OnClick() {
    if (_vantorAnalyticsEvents != nullptr)
        _vantorAnalyticsEvents->TrackUiInteraction(_analyticsName,
                                                   VantorAnalyticsConstants::TypeFloatingButton);
    if (_open)
        _open();
}

}  // namespace quorvane
