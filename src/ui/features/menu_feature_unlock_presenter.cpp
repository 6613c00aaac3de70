#include "ui/features/menu_feature_unlock_presenter.h"

#include "meta/features/feature_unlock_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void MenuFeatureUnlockPresenter::Initialize() {
    // A copy: unlocking a feature takes it off the list being walked.
    for (FeatureItem* feature : _featureUnlockSystem.GetPendingUnlockFeatures())
        Handle(*feature);
    _pendingAdded = _featureUnlockSystem.OnPendingUnlockFeatureAdded.Connect(
        [this](FeatureItem& feature) { Handle(feature); });
}

void MenuFeatureUnlockPresenter::Handle(FeatureItem& featureItem) {
    // Features open from the start or disabled never show a popup, whatever their setting says.
    if (featureItem.Data().ShowPopup())
        _uiMenuSceneNavigation.ShowFeatureUnlock(featureItem);
    else
        _featureUnlockSystem.UnlockFeature(featureItem);
}

}  // namespace quorvane
