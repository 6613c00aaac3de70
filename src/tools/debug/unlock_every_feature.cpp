/*
 * Gathers plain pointers to the locked features in a first pass and unlocks them in a second; the
 * items stay owned by the system's list.
 */
#include "tools/debug/unlock_every_feature.h"

#include "meta/features/feature_item.h"
#include "meta/features/feature_unlock_system.h"

#include <vector>

namespace quorvane {

void UnlockEveryFeature(FeatureUnlockSystem& features) {
    std::vector<FeatureItem*> locked;
    for (const auto& [guid, item] : features.FeatureItems())
        if (!item->IsUnlocked())
            locked.push_back(item.get());
    for (FeatureItem* item : locked)
        features.UnlockFeature(*item);
}

}  // namespace quorvane
