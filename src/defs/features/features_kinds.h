#pragma once
// The feature records and the rules their content keeps: the collection holds every named feature and
// no feature twice, and the features that their own rules unlock (stage chests, heroes, hero selection,
// unit-card upgrades) are MANUAL, while hero upgrades are not.

#include "engine/content/content_error.h"

#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

// features/ (FeatureItemData) and feature_configs/ (FeatureUnlockConfig).
void RegisterFeaturesKinds(KindRegistry& kinds);
std::vector<ContentError> CheckFeatureRules(const ContentDatabase& database);

}  // namespace quorvane
