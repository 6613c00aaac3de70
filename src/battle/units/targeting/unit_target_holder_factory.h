#pragma once
// A new target holder for each life of a unit, by its definition's kind, over the live AGRO_RANGE of its
// shared stats (1 when the type has none) and its definition's priority order.

#include <memory>

namespace quorvane {

class BaseUnit;
class BaseUnitTargetHolder;

class UnitTargetHolderFactory {
  public:
    std::unique_ptr<BaseUnitTargetHolder> GetTargetHolder(BaseUnit& unit) const;
};

}  // namespace quorvane
