#pragma once
// The player's power in the menu: the number counts to each new value, and an arrow up or down shows for
// a moment beside it. Everything runs in unscaled time.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>

namespace quorvane {

class Image;
class Text;

// What the read-outs need of the player's power.
class IPlayerPower {
  public:
    virtual ~IPlayerPower() = default;
    virtual int Power() const = 0;
    virtual Event<int, int>& OnPowerChanged() = 0;  // old power, new power
};

struct PowerTextTiming {
    float countDuration = 0.5f;
    float arrowFadeDuration = 0.2f;
    float arrowDisplayDuration = 1;
};

class UIPowerText : public Component {
  public:
    UIPowerText(IPlayerPower& playerPowerSystem, Text& powerValue, Image& arrowImage,
                std::string arrowUpSprite, std::string arrowDownSprite, PowerTextTiming timing = {})
        : _playerPowerSystem(playerPowerSystem),
          _powerValue(powerValue),
          _arrowImage(arrowImage),
          _arrowUpSprite(std::move(arrowUpSprite)),
          _arrowDownSprite(std::move(arrowDownSprite)),
          _timing(timing) {}

    int DisplayValue() const { return _displayValue; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnPowerChanged(int oldPower, int newPower);
    void ShowValue(int value);
    void HideArrow();

    IPlayerPower& _playerPowerSystem;
    Text& _powerValue;
    Image& _arrowImage;
    std::string _arrowUpSprite, _arrowDownSprite;
    PowerTextTiming _timing;
    int _displayValue = 0;
    Connection _changed;
    TweenHandle _countTween, _arrowTween;
};

}  // namespace quorvane
