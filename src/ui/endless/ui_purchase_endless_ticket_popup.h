#pragma once
// The popup that sells endless tickets, opened by the endless popup's ticket buttons and by Play with no
// ticket left. Its purchase buttons do their own work; the popup reports that it was seen.

#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class VantorAnalyticsEvents;

class UIPurchaseEndlessTicketPopup : public UIBasePopup {
  public:
    UIPurchaseEndlessTicketPopup(UIButtonClick& closeButton, Image* background,
                                 VantorAnalyticsEvents& analytics)
        : UIBasePopup(closeButton, background), _vantorAnalyticsEvents(analytics) {}

  protected:
    void OnShow() override;

  private:
    VantorAnalyticsEvents& _vantorAnalyticsEvents;
};

}  // namespace quorvane
