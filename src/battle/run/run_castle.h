#pragma once
// The castle as the run's states and its snapshot see it: its share of health left, its hit points, a
// resumed run's health, the revive, and its fall, which ends the run.

#include "engine/base/event.h"

namespace quorvane {

class IRunCastle {
  public:
    virtual ~IRunCastle() = default;
    // Raised when the castle falls.
    virtual Event<>& OnDied() = 0;
    // 0 to 1.
    virtual float CurrentHealthPercent() const = 0;
    virtual float CurrentHealthPoints() const = 0;
    virtual void RestoreHealth(float healthPoints) = 0;
    // The fallen castle stands again with that share of its health.
    virtual void Revive(float healthPercent) = 0;
};

class Castle;

// The board's castle.
class RunCastle final : public IRunCastle {
  public:
    explicit RunCastle(Castle& castle) : _castle(castle) {}
    Event<>& OnDied() override;
    float CurrentHealthPercent() const override;
    float CurrentHealthPoints() const override;
    void RestoreHealth(float healthPoints) override;
    void Revive(float healthPercent) override;

  private:
    Castle& _castle;
};

}  // namespace quorvane
