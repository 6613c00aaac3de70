#include "meta/features/feature_unlock_system.h"

#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <algorithm>

namespace quorvane {

void FeatureItem::SetUnlocked(bool unlocked) {
    if (unlocked == _isUnlocked)
        return;
    _isUnlocked = unlocked;
    OnFeatureItemStatusChanged(*this);
}

void FeatureUnlockSystem::Initialize() {
    _items.clear();
    for (const Ref<FeatureItemData>& feature : _config.features) {
        if (!feature)
            continue;
        auto& item = _items.emplace_back(std::make_unique<FeatureItem>(*feature));
        const bool unlocked = std::find(_unlockedFeatureGuids.begin(), _unlockedFeatureGuids.end(),
                                        feature->guid) != _unlockedFeatureGuids.end();
        item->SetUnlocked(unlocked);
    }
    OnInitialized();
}

FeatureItem* FeatureUnlockSystem::GetFeatureItem(std::string_view guid) const {
    for (const auto& item : _items)
        if (item->Data().guid == guid)
            return item.get();
    return nullptr;
}

void RegisterFeaturesKinds(KindRegistry& kinds) {
    kinds.Register<FeatureItemData>();
    kinds.AddFolder<FeatureItemData>("features");
    kinds.Register<FeatureUnlockConfig>();
    kinds.AddFolder<FeatureUnlockConfig>("feature_configs");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::FeatureUnlockConfig);
