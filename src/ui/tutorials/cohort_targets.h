#pragma once
// The card screens' tutorials point at one of two sets of screen elements, chosen by the card-pack cohort:
// cohort B's when that cohort has screens of its own (its set is assigned), the control set otherwise.
// The choice is made again at every use, so a cohort known only later still gets its own screens.

#include "core/remote_config/card_pack_variant.h"

#include <optional>

namespace quorvane {

template <class TTargets>
class CohortTargetSets {
  public:
    CohortTargetSets(TTargets controlTargets, std::optional<TTargets> cohortBTargets,
                     const CardPackVariantProvider* cardPackVariantProvider)
        : _controlTargets(controlTargets),
          _cohortBTargets(cohortBTargets),
          _cardPackVariantProvider(cardPackVariantProvider) {}

    const TTargets& Targets() const {
        if (_cardPackVariantProvider != nullptr && _cardPackVariantProvider->IsCohortB() &&
            IsAssigned(_cohortBTargets))
            return *_cohortBTargets;
        return _controlTargets;
    }
    // Each assigned set in turn, for the subscriptions made while the tutorial is shown.
    template <class F>
    void ForEachAssigned(F&& f) const {
        f(_controlTargets);
        if (IsAssigned(_cohortBTargets))
            f(*_cohortBTargets);
    }

  private:
    static bool IsAssigned(const std::optional<TTargets>& targets) {
        return targets.has_value() && targets->IsAssigned();
    }

    TTargets _controlTargets;
    std::optional<TTargets> _cohortBTargets;
    const CardPackVariantProvider* _cardPackVariantProvider;
};

}  // namespace quorvane
