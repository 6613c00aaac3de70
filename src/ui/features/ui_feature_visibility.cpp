/*
 * Sets the content's active state when enabled and again at each status change, until it is
 * disabled.
 */
#include "ui/features/ui_feature_visibility.h"

#include "engine/scene/node.h"
#include "ui/menu/ui_navigation_feature.h"

namespace quorvane {

void UIFeatureVisibility::OnEnabled() {
    if (_feature != nullptr)
        _statusChanged = _feature->OnFeatureItemStatusChanged().Connect([this] { Apply(); });
    Apply();
}

void UIFeatureVisibility::Apply() {
    _content.SetActive(_feature == nullptr || _feature->IsUnlocked());
}

}  // namespace quorvane
