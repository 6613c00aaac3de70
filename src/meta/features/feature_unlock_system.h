#pragma once
// The run-time menu features, one per authored feature, unlocked by the saved list of guids. This holds
// what stage progress needs of the features so far (finding an item once the items exist); unlock rules,
// requirements and the systems a feature switches on belong here too as they are written.

#include "engine/base/event.h"
#include "engine/content/ref.h"
#include "meta/features/feature_item.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class KindRegistry;

struct FeatureUnlockConfig {
    std::string guid;
    std::vector<Ref<FeatureItemData>> features;
    Ref<FeatureItemData> hardModeFeature;
};
BOOST_DESCRIBE_STRUCT(FeatureUnlockConfig, (), (guid, features, hardModeFeature))

class FeatureUnlockSystem {
  public:
    explicit FeatureUnlockSystem(const FeatureUnlockConfig& config) : _config(config) {}

    // Builds the items, then raises OnInitialized.
    void Initialize();
    // Null when no feature has the guid, or before Initialize.
    FeatureItem* GetFeatureItem(std::string_view guid) const;

    // The game record's list is assigned here on load and saved from here.
    std::vector<std::string>& UnlockedFeatureGuids() { return _unlockedFeatureGuids; }

    Event<> OnInitialized;

  private:
    const FeatureUnlockConfig& _config;
    std::vector<std::string> _unlockedFeatureGuids;
    std::vector<std::unique_ptr<FeatureItem>> _items;  // stable: alerts keep pointers to items
};

// The content folders "features" (FeatureItemData) and "feature_configs" (FeatureUnlockConfig).
void RegisterFeaturesKinds(KindRegistry& kinds);

}  // namespace quorvane
