#pragma once
// The sprite skin of a unit or a building: every drawable under it, inactive ones included, taken when it
// is created. It flashes white when hit (up and back down, a quarter of a second by default), greys out
// a building that is not in use (no colour, half whitened), and drops the colour of a stunned unit while
// keeping its whitening. The amounts are the sprite shader's, set on each drawable; a drawable whose
// amounts are the defaults draws as plain sprites do.
//
// A flash ends at 0 however it ends: run out, restarted by the next flash, or cut short when the skin's
// node is disabled (a unit going back to its pool). Hits come by the hundred in a crowded fight, so the
// skin times its flash itself, in game time, rather than making a tween for each.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class Drawable;

class Skin2D : public Component {
  public:
    static constexpr float DEFAULT_FLASH_AMOUNT = 0;
    static constexpr float DEFAULT_SATURATION = 1;
    static constexpr float DEFAULT_WHITE_AMOUNT = 0;
    static constexpr float INACTIVE_SATURATION = 0;
    static constexpr float INACTIVE_WHITE_AMOUNT = 0.5f;

    void OnCreated() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

    void Flash();
    void SetFlashAmount(float value);
    // True: its own colours; false: grey and half white.
    void SetActiveState(bool isActive);
    // Keeps the current white amount.
    void SetSaturation(float value);

    float FlashAmount() const { return _flashAmount; }
    float Saturation() const { return _saturation; }
    float WhiteAmount() const { return _whiteAmount; }
    bool IsFlashing() const { return _flashTime >= 0; }
    const std::vector<Drawable*>& SpriteRenderers() const { return _spriteRenderers; }

  private:
    void ApplyMaterialVariant(float saturation, float whiteAmount);

    float _flashDuration = 0.125f;
    float _flashTargetValue = 1;
    std::vector<Drawable*> _spriteRenderers;
    // Seconds into the running flash, or -1.
    float _flashTime = -1;
    float _flashAmount = DEFAULT_FLASH_AMOUNT;
    float _saturation = DEFAULT_SATURATION;
    float _whiteAmount = DEFAULT_WHITE_AMOUNT;
    // Whether any drawable carries a flash amount, so that a zero is written only once.
    bool _hasPropertyBlock = false;
    BOOST_DESCRIBE_CLASS(Skin2D, (Component), (), (), (_flashDuration, _flashTargetValue))
};

}  // namespace quorvane
