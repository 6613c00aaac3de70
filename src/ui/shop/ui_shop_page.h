#pragma once
// The shop page of the menu's tab bar: one vertical scroll over the daily deals, the chests and packs and
// the offers. Shown, it reports the visit and shows the header's skip-it counter; hidden, it jumps back to
// the top. Buttons elsewhere open it on a section, scrolled there in 0.75 s when the shop is already in
// view and placed at once otherwise.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace quorvane {

class AnalyticsUILocationTracker;
class RectTransform;
class ScrollView;
class UIMenuHeader;
class VantorAnalyticsEvents;

class UIShopPage : public Component {
  public:
    static constexpr float SCROLL_DURATION = 0.75f;

    UIShopPage(ScrollView& scroll, AnalyticsUILocationTracker& location, VantorAnalyticsEvents& analytics,
               UIMenuHeader* header)
        : _scroll(scroll), _location(location), _analytics(analytics), _header(header) {}

    void Open(RectTransform* target, bool isScrollToPosition, bool isAlignToTop);
    void ScrollToElementCenter(RectTransform& target) { ScrollToElement(target, false); }
    void ScrollToElement(RectTransform& target, bool isAlignToTop);
    // The normalised vertical position that brings the target into view; 1 is the top of the content.
    static float PositionFor(float viewportHeight, float contentHeight, float contentTop, float anchorY,
                             bool isAlignToTop);

    Event<> OnShopEnabled;

    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float) override;

  private:
    float PositionOf(RectTransform& target, bool isAlignToTop) const;

    ScrollView& _scroll;
    AnalyticsUILocationTracker& _location;
    VantorAnalyticsEvents& _analytics;
    UIMenuHeader* _header;
    // An opening waits one frame for the layout.
    Handle<RectTransform> _pending;
    bool _pendingScroll = false;
    bool _pendingAlignTop = false;
    bool _hasPending = false;
    // A running scroll.
    float _from = 1, _to = 1, _elapsed = 0;
    bool _scrolling = false;
};

}  // namespace quorvane
