#pragma once
// Brings every pending menu feature to the player: one announced with a popup goes through the menu's
// queue, any other unlocks at once. Features already pending when the menu starts come first, in the
// pending list's order; later ones as they are added. A feature whose popup never reached its unlock
// stays pending, and the next menu announces it again.

#include "engine/base/event.h"

namespace quorvane {

class FeatureItem;
class FeatureUnlockSystem;
class UIMenuSceneNavigation;

class MenuFeatureUnlockPresenter {
  public:
    MenuFeatureUnlockPresenter(UIMenuSceneNavigation& navigation, FeatureUnlockSystem& featureUnlockSystem)
        : _uiMenuSceneNavigation(navigation), _featureUnlockSystem(featureUnlockSystem) {}

    // One frame after the menu starts, after the level-up controller.
    void Initialize();
    void Dispose() { _pendingAdded.Disconnect(); }

  private:
    void Handle(FeatureItem& featureItem);

    UIMenuSceneNavigation& _uiMenuSceneNavigation;
    FeatureUnlockSystem& _featureUnlockSystem;
    Connection _pendingAdded;
};

}  // namespace quorvane
