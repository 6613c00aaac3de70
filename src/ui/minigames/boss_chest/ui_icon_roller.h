#pragma once
// The reel inside a rune card: a few pooled images that slide down through the card's icon frame with a
// random rune icon each, spawned at the top and recycled below the bottom, until the reel's time is up.
// A reel told to stop while it rolls stops that many seconds after its elapsed time instead. It runs on
// unscaled time, so it spins while the battle is paused.

#include "engine/scene/component.h"

#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace quorvane {

class Image;

class UIIconRoller : public Component {
  public:
    struct Settings {
        float iconStep = 110;
        float thresholdY = 150;
        float baseSpeed = 600;
    };

    UIIconRoller(std::vector<Image*> iconImages, Settings settings);

    void SetIcons(std::vector<std::string> sprites);
    void StartRolling(float duration, std::function<void()> onComplete);
    // The same as a second StartRolling.
    void SetDuration(float duration, std::function<void()> onComplete) {
        StartRolling(duration, std::move(onComplete));
    }
    void StopRolling();

    bool IsRolling() const { return _isRolling; }
    const std::vector<Image*>& ActiveImages() const { return _activeImages; }
    float ElapsedTime() const { return _elapsedTime; }

    void Update(float deltaTime) override;

  private:
    void Spawn(float y);
    void ReturnAll();

    Settings _settings;
    std::vector<Image*> _iconImages;
    std::deque<Image*> _pool;
    std::vector<Image*> _activeImages;
    std::vector<std::string> _availableIcons;
    bool _isRolling = false;
    std::function<void()> _onComplete;
    float _rollingDuration = std::numeric_limits<float>::max();
    float _elapsedTime = 0;
};

}  // namespace quorvane
