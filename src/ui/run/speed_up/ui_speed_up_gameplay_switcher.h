#pragma once
// The battle's game-speed switch: the normal and the accelerated picture, the one in use bright and the
// other greyed. Until the speed-up feature opens (or the unlimited item is held) it shows a lock and a tap
// shows what opens it. Acceleration not yet unlocked for this stage opens the purchase popup instead.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class FeatureItem;
class IGameplaySceneNavigation;
class Image;
class SpeedUpAlertSystem;
class SpeedUpGameplaySystem;
class SpeedUpPurchaseSystem;
class UIButtonClick;

class UISpeedUpGameplaySwitcher : public Component {
  public:
    struct Parts {
        UIButtonClick& switcherButtonClick;
        Image& normalSpeedImage;
        Image& acceleratedSpeedImage;
        Image& acceleratedSpeedIcon;
        std::string acceleratedSpeedSprite;
        std::string lockedSprite;
        Color activeColor = Color::White();
        Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    };

    explicit UISpeedUpGameplaySwitcher(Parts parts) : _parts(std::move(parts)) {}

    // The battle scene builds its views before the run's systems: a switch already shown starts following.
    void Inject(SpeedUpGameplaySystem& gameplaySystem, SpeedUpPurchaseSystem& purchaseSystem,
                SpeedUpAlertSystem& alertSystem, IGameplaySceneNavigation& navigation) {
        _speedUpGameplaySystem = &gameplaySystem;
        _speedUpPurchaseSystem = &purchaseSystem;
        _speedUpAlertSystem = &alertSystem;
        _uiGameplaySceneNavigation = &navigation;
        if (IsActiveAndEnabled())
            OnEnabled();
    }

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void ApplyFeatureStatus();
    void Refresh();
    void OnClick();

    Parts _parts;
    FeatureItem* _featureItem = nullptr;
    SpeedUpGameplaySystem* _speedUpGameplaySystem = nullptr;
    SpeedUpPurchaseSystem* _speedUpPurchaseSystem = nullptr;
    SpeedUpAlertSystem* _speedUpAlertSystem = nullptr;
    IGameplaySceneNavigation* _uiGameplaySceneNavigation = nullptr;
    Connections _connections;
};

}  // namespace quorvane
