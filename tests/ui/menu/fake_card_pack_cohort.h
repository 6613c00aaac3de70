#pragma once
// A card-pack cohort a test sets by hand; setting it does not raise the change, the test does.

#include "engine/base/event.h"
#include "ui/menu/card_pack_cohort.h"

namespace quorvane::testing {

class FakeCohort : public ICardPackCohort {
  public:
    bool IsCohortB() const override { return cohortB; }
    Event<>& OnVariantChanged() override { return changed; }
    bool cohortB = false;
    Event<> changed;
};

}  // namespace quorvane::testing
