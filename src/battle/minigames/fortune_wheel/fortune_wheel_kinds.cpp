/*
 * Registers the wheel's config type with the kind registry and names the content folder that
 * belongs to it.
 */
#include "battle/minigames/fortune_wheel/fortune_wheel_kinds.h"

#include "battle/minigames/fortune_wheel/fortune_wheel_config.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterFortuneWheelKinds(KindRegistry& kinds) {
    kinds.Register<FortuneWheelConfig>();
    kinds.AddFolder<FortuneWheelConfig>("minigames/fortune_wheel");
}

}  // namespace quorvane
