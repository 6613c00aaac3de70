#pragma once
// The player quits the run: time stops, the music ends, and the run's variant gives the run up its own
// way. Registered under this type in both variants, so the settings' Quit enters whichever is bound.

#include "battle/run/base_gameplay_state.h"

namespace quorvane {

class SurrenderState : public BaseGameplayState {
  public:
    void Enter() override;
    bool IsRunEnd() const override { return true; }

  protected:
    virtual void ApplySurrender() = 0;
};

}  // namespace quorvane
