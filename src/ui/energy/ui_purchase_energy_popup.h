#pragma once
// The popup that sells energy, opened from the energy counter or when a stage run is short of it. Its
// purchase buttons are built with it and do their own work; the popup reports that it was seen.

#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class VantorAnalyticsEvents;

class UIPurchaseEnergyPopup : public UIBasePopup {
  public:
    UIPurchaseEnergyPopup(UIButtonClick& closeButton, Image* background, VantorAnalyticsEvents& analytics)
        : UIBasePopup(closeButton, background), _analytics(analytics) {}

  protected:
    void OnShow() override;

  private:
    VantorAnalyticsEvents& _analytics;
};

}  // namespace quorvane
