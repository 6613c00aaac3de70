/*
 * Makes the hand game's config a known content kind and ties its records to the
 * minigames/rock_paper_scissors folder; the config type's binding stands at global scope, after
 * the namespace.
 */
#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_kinds.h"

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_config.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

namespace quorvane {

void RegisterRockPaperScissorsKinds(KindRegistry& kinds) {
    kinds.Register<RockPaperScissorsConfig>();
    kinds.AddFolder<RockPaperScissorsConfig>("minigames/rock_paper_scissors");
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::RockPaperScissorsConfig);
