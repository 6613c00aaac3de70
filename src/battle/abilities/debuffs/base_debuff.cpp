#include "battle/abilities/debuffs/base_debuff.h"

#include "battle/units/base_unit.h"
#include "battle/units/looks/unit_size.h"
#include "engine/scene/node.h"

namespace quorvane {

// A unit without a size marker shows its effects at its feet at their authored scale.
glm::vec3 BaseDebuff::GetEffectPosition() const {
    glm::vec3 position = _targetUnit.Position();
    if (_applyHeightOffset)
        if (const UnitSize* size = _targetUnit.GetNode().GetComponent<UnitSize>())
            position.z += size->Height();
    return position;
}

float BaseDebuff::GetEffectScale() const {
    if (_applySize)
        if (const UnitSize* size = _targetUnit.GetNode().GetComponent<UnitSize>())
            return size->Scale();
    return 1;
}

}  // namespace quorvane
