#pragma once
// The round-start signal of a battle, which the wave driver raises when a wave begins; round-start
// abilities release on it and the player health tracker restarts its count.

#include "engine/base/event.h"

namespace quorvane {

class IRoundEventProvider {
  public:
    virtual ~IRoundEventProvider() = default;
    virtual Event<>& OnRoundStarted() = 0;
    // The round being fought, from 0; a signal without rounds stays at 0.
    virtual int RoundIndex() const { return 0; }
};

// A signal raised by hand, for a battle without a wave driver (the sandbox, tests).
class RoundSignal : public IRoundEventProvider {
  public:
    Event<>& OnRoundStarted() override { return _onRoundStarted; }
    void Raise() { _onRoundStarted(); }

  private:
    Event<> _onRoundStarted;
};

// No rounds at all: the sandbox's fights.
class NullRoundEventProvider : public IRoundEventProvider {
  public:
    Event<>& OnRoundStarted() override { return _never; }

  private:
    Event<> _never;
};

}  // namespace quorvane
