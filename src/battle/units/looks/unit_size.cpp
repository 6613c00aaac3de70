/*
 * Maps an enemy category to a draw scale; anything but a boss or mini-boss gets 1.
 */
#include "battle/units/looks/unit_size.h"

namespace quorvane {

float UnitSize::ScaleFor(EnemyCategory category) {
    switch (category) {
        case EnemyCategory::BOSS:
            return 1.45f;
        case EnemyCategory::MINI_BOSS:
            return 1.2f;
        default:
            return 1.0f;
    }
}

}  // namespace quorvane
