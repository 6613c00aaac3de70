#pragma once
// The popup that sells arena scrolls, opened by the arena page's buy button and by Fight with no entry
// left. Its purchase buttons do their own work; the popup reports that it was seen.

#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class VantorAnalyticsEvents;

class UIPurchaseArenaTicketPopup : public UIBasePopup {
  public:
    UIPurchaseArenaTicketPopup(UIButtonClick& closeButton, Image* background,
                               VantorAnalyticsEvents& analytics)
        : UIBasePopup(closeButton, background), _analytics(analytics) {}

  protected:
    void OnShow() override;

  private:
    VantorAnalyticsEvents& _analytics;
};

}  // namespace quorvane
