#pragma once
// The views that building templates may carry (health bar, level stars, stat texts), as content kinds.

namespace quorvane {

class KindRegistry;

void RegisterBoardViewComponents(KindRegistry& kinds);

}  // namespace quorvane
