#pragma once
// The pictures a unit template authors for its look under a death buff: the renderer of its skin, and its
// usual sprites with the ones that replace them, pair by pair. It carries the lists and does nothing
// itself.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class SpriteRenderer;

class UnitSkinDeathBuffTracker : public Component {
  public:
    UnitSkinDeathBuffTracker() = default;
    UnitSkinDeathBuffTracker(SpriteRenderer* skinSprite, std::vector<std::string> defaultSprites,
                             std::vector<std::string> overrideSprites)
        : _skinSprite(skinSprite),
          _defaultSprites(std::move(defaultSprites)),
          _overrideSprites(std::move(overrideSprites)) {}

    void OnCreated() override;

    SpriteRenderer* SkinSprite() const { return _skinSprite; }
    const std::vector<std::string>& DefaultSprites() const { return _defaultSprites; }
    const std::vector<std::string>& OverrideSprites() const { return _overrideSprites; }

  private:
    SpriteRenderer* _skinSprite = nullptr;
    std::vector<std::string> _defaultSprites;
    std::vector<std::string> _overrideSprites;
    BOOST_DESCRIBE_CLASS(UnitSkinDeathBuffTracker, (Component), (), (), (_defaultSprites, _overrideSprites))
};

}  // namespace quorvane
