#pragma once
// The icons that fly from the round's reward to where it is counted: each flight is a copy of the hidden
// template icon, in the icons container, that moves over, swells and shrinks to its end scale, calls back
// as it lands and goes.
// Reset removes every icon still in the air, and with it the callbacks of their flights.

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class Image;
class RectTransform;

class UIRPSFloatingRewardController : public Component {
  public:
    struct Settings {
        float floatDuration = 0.5f;
        float peakScale = 1.2f;
        float itemEndScale = 0.6f;
        float currencyEndScale = 0.2f;
    };

    // The template is an image that stays hidden; its size is every copy's.
    UIRPSFloatingRewardController(Image& floatingIconTemplate, RectTransform& floatingIconsContainer,
                                  Settings settings)
        : _floatingIconTemplate(floatingIconTemplate),
          _container(floatingIconsContainer),
          _settings(settings) {}
    UIRPSFloatingRewardController(Image& floatingIconTemplate, RectTransform& floatingIconsContainer)
        : UIRPSFloatingRewardController(floatingIconTemplate, floatingIconsContainer, Settings()) {}

    const Settings& GetSettings() const { return _settings; }
    void PlayFloatingRewardInternal(const RectTransform& source, const RectTransform& target,
                                    const std::string& icon, float endScale, float duration,
                                    std::function<void()> onComplete);
    void Reset();
    int FlyingCount() const;

  private:
    Image& _floatingIconTemplate;
    RectTransform& _container;
    Settings _settings;
};

}  // namespace quorvane
