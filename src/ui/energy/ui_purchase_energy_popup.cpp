/*
 * Reports a monetisation impression for the energy placement each time the show hook runs, after
 * the base popup's own work.
 */
#include "ui/energy/ui_purchase_energy_popup.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"

namespace quorvane {

void UIPurchaseEnergyPopup::OnShow() {
    UIBasePopup::OnShow();
    _analytics.TrackMonetisationImpression(VantorAnalyticsConstants::PlacementPurchaseEnergy);
}

}  // namespace quorvane
