#pragma once
// The menu's energy counter: "amount/maximum", the time to the next unit while below the maximum, and a
// button to buy more. A gain of one unit (regeneration) changes the number at once; any other change
// counts to the new amount, and a rise bounces the counter, where flying energy rewards land.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class EnergySystem;
class Image;
class RectTransform;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UIRewardFloating;

class UIEnergyView : public Component {
  public:
    static constexpr float kCountSeconds = 1.0f;
    static constexpr float kLandingScale = 1.1f;

    struct Parts {
        Image& icon;
        Text& amount;
        Text& recoveryTime;
        UIButtonClick& purchaseButton;
        RectTransform& landingContainer;
    };

    // The floating rewards and the navigation may be absent where the counter is shown outside the menu.
    UIEnergyView(Parts parts, EnergySystem& energySystem, UIRewardFloating* floating,
                 UIMenuSceneNavigation* navigation)
        : _parts(parts), _energySystem(energySystem), _floating(floating), _navigation(navigation) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    const std::string& EnergyGuid() const;
    void OnAmountChanged(int amount);
    void ShowAmount(int amount);
    void RefreshRecoveryTime();

    Parts _parts;
    EnergySystem& _energySystem;
    UIRewardFloating* _floating;
    UIMenuSceneNavigation* _navigation;
    int _shown = 0;
    Connections _connections;
    TweenHandle _count, _bounce;
};

}  // namespace quorvane
