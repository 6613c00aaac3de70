#pragma once
// Where each menu feature lives on screen: for a feature, the buttons or icons that stand for it, in order
// of preference. The feature unlock popup flies the feature's icon to the first of them that is shown.

#include "engine/base/handle.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane {

class FeatureItemData;
class RectTransform;

class UIFeatureUnlockTargetRegistry : public Component {
  public:
    // Appended after the feature's earlier targets.
    void AddTarget(const std::string& featureGuid, RectTransform& target);
    // The first target of the feature that is shown, it and all its parents active; null when there is
    // none.
    RectTransform* TryGetTarget(const FeatureItemData& featureItemData) const;

  private:
    // Looked up by guid only, never walked for an outcome.
    std::map<std::string, std::vector<Handle<RectTransform>>> _targets;
};

}  // namespace quorvane
