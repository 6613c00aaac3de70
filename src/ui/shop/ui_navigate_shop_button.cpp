/*
 * Ties a menu button to its feature's lock state and sends clicks to the shop section it was
 * given.
 */
#include "ui/shop/ui_navigate_shop_button.h"

#include "core/analytics/vantor_analytics_events.h"
#include "engine/scene/node.h"
#include "meta/features/feature_item.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void UINavigateShopButton::OnEnabled() {
    // Without a feature nothing is connected, which is why Apply and Click can use _feature
    // unchecked.
    if (_feature == nullptr)
        return;
    _connections += _button.OnClick().Connect([this] { Click(); });
    _connections += _feature->OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) { Apply(); });
    Apply();
}

void UINavigateShopButton::Apply() {
    const bool unlocked = _feature->IsUnlocked();
    _button.SetInteractable(unlocked);
    if (_plusIcon != nullptr)
        _plusIcon->SetActive(unlocked);
}

void UINavigateShopButton::Click() {
    // The state is read again at click time instead of relying on the last Apply.
    if (!_feature->IsUnlocked())
        return;
    _analytics.TrackUiInteraction("shop", "floating_button");
    _navigation.OpenShopPanel(_target, false);
}

}  // namespace quorvane
