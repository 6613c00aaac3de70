#pragma once
// The content kinds of the fortune wheel.

namespace quorvane {

class KindRegistry;

void RegisterFortuneWheelKinds(KindRegistry& kinds);

}  // namespace quorvane
