#pragma once
// The content kinds of the game-speed switch.

namespace quorvane {

class KindRegistry;

void RegisterSpeedUpKinds(KindRegistry& kinds);

}  // namespace quorvane
