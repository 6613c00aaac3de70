#pragma once
// How large a unit template is drawn and how tall it stands: its model is scaled by Scale, so that bosses
// tower over the crowd, and what floats over a unit (a debuff's effect, a carried coin) sits Height above
// its feet, scaled by Scale too.

#include "defs/units/unit_types.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace quorvane {

class UnitSize : public Component {
  public:
    UnitSize() = default;
    explicit UnitSize(float scale, float height = 2) : _scale(scale), _height(height) {}

    // The size of a template built from a definition alone: bosses and mini-bosses stand larger.
    static float ScaleFor(EnemyCategory category);

    float Scale() const { return _scale; }
    float Height() const { return _height; }

  private:
    float _scale = 1;
    float _height = 2;
    BOOST_DESCRIBE_CLASS(UnitSize, (Component), (), (), (_scale, _height))
};

}  // namespace quorvane
