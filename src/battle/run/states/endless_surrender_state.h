#pragma once
// Giving up an endless run is not leaving it unrecorded: the run is marked surrendered and goes through the
// endless end, which counts its waves and grants its rewards.

#include "battle/run/states/surrender_state.h"

namespace quorvane {

class EndlessRunContext;

class EndlessSurrenderState final : public SurrenderState {
  public:
    explicit EndlessSurrenderState(EndlessRunContext& endlessRunContext)
        : _endlessRunContext(endlessRunContext) {}

    bool CanHandOverTo(const BaseGameplayState& next) const override;

  protected:
    void ApplySurrender() override;

  private:
    EndlessRunContext& _endlessRunContext;
};

}  // namespace quorvane
