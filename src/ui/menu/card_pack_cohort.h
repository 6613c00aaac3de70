#pragma once
// What the menu's views need of the player's card-pack cohort: some tabs and popups have a second copy
// for cohort B, chosen on every request, so a change of cohort shows at the next one.

#include "engine/base/event.h"

namespace quorvane {

class ICardPackCohort {
  public:
    virtual ~ICardPackCohort() = default;
    virtual bool IsCohortB() const = 0;
    virtual Event<>& OnVariantChanged() = 0;
};

}  // namespace quorvane
