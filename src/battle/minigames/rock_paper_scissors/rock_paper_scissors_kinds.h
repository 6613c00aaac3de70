#pragma once
// The hand game's tables as content: one config in minigames/rock_paper_scissors/.

namespace quorvane {

class KindRegistry;

void RegisterRockPaperScissorsKinds(KindRegistry& kinds);

}  // namespace quorvane
