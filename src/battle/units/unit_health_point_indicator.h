#pragma once
// The small health bar with a number that a unit carries: hidden at full health, shown with its share and
// its whole hit points from the first hit on. The jungle protector's looks switch it on and off.
//
// A template gives it a slider and a text below its node, or leaves the drawing to the battle scene's
// interface (IUnitHealthBarFactory), which pins a bar of its own over the node; the world draws no text.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class BaseUnit;
class Node;
class Slider;
class Text;

// What draws the health bars of units: the battle scene's interface, as a scene service. A scene without
// one (a fight with no screen) leaves them undrawn.
class IUnitHealthBarFactory {
  public:
    struct Parts {
        Node* root = nullptr;  // hidden until the indicator shows it
        Slider* slider = nullptr;
        Text* hpText = nullptr;
    };
    virtual ~IUnitHealthBarFactory() = default;
    // A bar pinned over the node, hidden.
    virtual Parts AddHealthBar(Node& anchor) = 0;
};

class UnitHealthPointIndicator : public Component {
  public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Start() override;

    void SetEnabled(bool enabled);
    // The bar and number the template gives it; found below it when not given.
    void SetParts(Slider* slider, Text* hpText);
    // Whether its bar shows now (its node, and the interface's bar when it has one).
    bool IsBarShown() const;

  private:
    void FindUnit();
    void Subscribe();
    void Refresh();
    void ShowView(bool visible);

    Slider* _slider = nullptr;
    Text* _hpText = nullptr;
    Handle<Node> _view;  // the interface's bar, when it draws one
    BaseUnit* _unit = nullptr;
    bool _isEnabled = true;
    bool _isSubscribed = false;
    Connection _ready;
    Connection _healthChanged;
    BOOST_DESCRIBE_CLASS(UnitHealthPointIndicator, (Component), (), (), (_isEnabled))
};

}  // namespace quorvane
