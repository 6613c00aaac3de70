#pragma once
// What a fade or a colour tween needs of its target. Widgets, sprites and texts implement these, so that
// the tween facility does not depend on any of them. A target that is also a Trackable (a component)
// ends its tweens when it dies.

#include "engine/gfx/color.h"

namespace quorvane {

class IFadable {
  public:
    virtual ~IFadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class ITintable {
  public:
    virtual ~ITintable() = default;
    virtual Color Tint() const = 0;
    virtual void SetTint(const Color& tint) = 0;
};

}  // namespace quorvane
