#pragma once
// The small health bar with a number that a unit carries: hidden at full health, shown with its share and
// its whole hit points from the first hit on. The jungle protector's looks switch it on and off.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class BaseUnit;
class Slider;
class Text;

class UnitHealthPointIndicator : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;

    void SetEnabled(bool enabled);
    // The bar and number the template gives it; found below it when not given.
    void SetParts(Slider* slider, Text* hpText);

  private:
    void FindUnit();
    void Subscribe();
    void Refresh();

    Slider* _slider = nullptr;
    Text* _hpText = nullptr;
    BaseUnit* _unit = nullptr;
    bool _isEnabled = true;
    bool _isSubscribed = false;
    Connection _ready;
    Connection _healthChanged;
    BOOST_DESCRIBE_CLASS(UnitHealthPointIndicator, (Component), (), (), (_isEnabled))
};

}  // namespace quorvane
