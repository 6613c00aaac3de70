/*
 * Keeps a list of handles per feature guid and, when asked, returns the first whose target still
 * exists and is active.
 */
#include "ui/features/ui_feature_unlock_target_registry.h"

#include "defs/features/feature_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {

void UIFeatureUnlockTargetRegistry::AddTarget(const std::string& featureGuid, RectTransform& target) {
    _targets[featureGuid].emplace_back(&target);
}

RectTransform* UIFeatureUnlockTargetRegistry::TryGetTarget(const FeatureItemData& featureItemData) const {
    const auto found = _targets.find(featureItemData.Guid());
    if (found == _targets.end())
        return nullptr;
    // A handle that no longer resolves is passed over but stays in the list.
    for (const Handle<RectTransform>& target : found->second)
        if (RectTransform* rect = target.Get(); rect != nullptr && rect->GetNode().IsActiveInHierarchy())
            return rect;
    return nullptr;
}

}  // namespace quorvane
