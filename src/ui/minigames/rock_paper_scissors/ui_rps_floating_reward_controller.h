#pragma once
// The icons that fly from the round's reward to where it is counted: each flight is a fresh icon in the
// icons container that moves over, swells and shrinks to its end scale, calls back as it lands and goes.
// Reset removes every icon still in the air, and with it the callbacks of their flights.

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class RectTransform;

class UIRPSFloatingRewardController : public Component {
  public:
    struct Settings {
        float floatDuration = 0.5f;
        float peakScale = 1.2f;
        float itemEndScale = 0.6f;
        float currencyEndScale = 0.2f;
        float iconSize = 150;
    };

    UIRPSFloatingRewardController(RectTransform& floatingIconsContainer, Settings settings)
        : _container(floatingIconsContainer), _settings(settings) {}
    explicit UIRPSFloatingRewardController(RectTransform& floatingIconsContainer)
        : UIRPSFloatingRewardController(floatingIconsContainer, Settings()) {}

    const Settings& GetSettings() const { return _settings; }
    void PlayFloatingRewardInternal(const RectTransform& source, const RectTransform& target,
                                    const std::string& icon, float endScale, float duration,
                                    std::function<void()> onComplete);
    void Reset();
    int FlyingCount() const;

  private:
    RectTransform& _container;
    Settings _settings;
};

}  // namespace quorvane
