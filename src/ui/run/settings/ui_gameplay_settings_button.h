/*
 * Keeps one click subscription alive between OnEnabled and OnDisabled, so a disabled button opens
 * nothing.
 */
#pragma once
// The battle's pause button: it opens the battle's settings.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class IGameplaySceneNavigation;
class UIButtonClick;

class UIGameplaySettingsButton : public Component {
  public:
    explicit UIGameplaySettingsButton(UIButtonClick& settingsButton) : _settingsButton(settingsButton) {}

    void Inject(IGameplaySceneNavigation& navigation) { _uiGameplaySceneNavigation = &navigation; }

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    UIButtonClick& _settingsButton;
    // Read at click time, so Inject may come before or after enabling; held without ownership, it
    // must outlive the subscription.
    IGameplaySceneNavigation* _uiGameplaySceneNavigation = nullptr;
    Connection _clicked;
};

}  // namespace quorvane
