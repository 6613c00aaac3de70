#pragma once
// A unit count that upgrades raise up to the definition's maximum.

#include "battle/spawning/units_amount_strategy.h"

namespace quorvane {

class DefaultUnitsAmount : public UnitsAmountStrategy {
  public:
    using UnitsAmountStrategy::UnitsAmountStrategy;

    bool CanIncrease() const override;
    // "3"
    std::string GetDisplayValue() const override;
};

}  // namespace quorvane
