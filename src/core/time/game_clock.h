#pragma once
// UTC now as the time service gives it, the debug shift included: the clock of every rule that counts
// real time (energy, cooldowns, installs), so that passing days in a simulation moves them all.

#include "core/time/time_service.h"
#include "engine/base/clock.h"

namespace quorvane {

class GameClock final : public Clock {
  public:
    DateTime UtcNow() const override { return TimeService::UtcNow(); }
};

}  // namespace quorvane
