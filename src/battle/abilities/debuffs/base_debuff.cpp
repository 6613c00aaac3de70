#include "battle/abilities/debuffs/base_debuff.h"

#include "battle/units/base_unit.h"

namespace quorvane {

// Units carry no size of their own yet: effects sit at the unit's feet at their authored scale.
glm::vec3 BaseDebuff::GetEffectPosition() const {
    return _targetUnit.Position();
}

float BaseDebuff::GetEffectScale() const {
    return 1;
}

}  // namespace quorvane
