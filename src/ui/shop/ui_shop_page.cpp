/*
 * Marks the shop as the current location while its page is enabled, and brings a requested element
 * into view. Open only records the request; the next Update measures the target and either jumps
 * there or starts an eased scroll that later updates carry on. Disabling the page drops both the
 * request and the scroll and returns to the top.
 */
#include "ui/shop/ui_shop_page.h"

#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "ui/menu/ui_menu_header.h"

#include <algorithm>

namespace quorvane {

void UIShopPage::OnEnabled() {
    _location.SetLocation(UIInteractionLocation::Shop);
    _analytics.TrackUiInteraction("shop", "menu_button", UIInteractionLocation::MainMenu);
    if (_header != nullptr)
        _header->ShowSkipIts(true);
    OnShopEnabled();
}

void UIShopPage::OnDisabled() {
    _location.SetLocation(UIInteractionLocation::MainMenu);
    if (_header != nullptr)
        _header->ShowSkipIts(false);
    _scrolling = false;
    _hasPending = false;
    _scroll.StopMovement();
    _scroll.SetNormalizedPosition({0, 1});
}

// A second call before the next Update replaces the first; a null target leaves an earlier request
// standing.
void UIShopPage::Open(RectTransform* target, bool isScrollToPosition, bool isAlignToTop) {
    if (target == nullptr)
        return;
    // Kept as a handle because the target may be gone by the time Update looks at it; the request
    // is then dropped.
    _pending = Handle<RectTransform>(*target);
    _pendingScroll = isScrollToPosition;
    _pendingAlignTop = isAlignToTop;
    _hasPending = true;
}

void UIShopPage::ScrollToElement(RectTransform& target, bool isAlignToTop) {
    _from = _scroll.NormalizedPosition().y;
    _to = PositionOf(target, isAlignToTop);
    _elapsed = 0;
    _scrolling = true;
}

void UIShopPage::Update(float) {
    if (_hasPending) {
        _hasPending = false;
        if (RectTransform* target = _pending.Get()) {
            if (_pendingScroll)
                ScrollToElement(*target, _pendingAlignTop);
            else
                _scroll.SetNormalizedPosition({0, PositionOf(*target, _pendingAlignTop)});
        }
        // A scroll begun here takes its first step in the next Update, so this frame's time does
        // not count towards it.
        return;
    }
    if (!_scrolling)
        return;
    // Unscaled time keeps the scroll moving while game time is paused or slowed.
    _elapsed += Time().unscaledDelta;
    const float t = std::min(_elapsed / SCROLL_DURATION, 1.0f);
    // Fast at first and slow at the end: half the time covers 1 - 0.25 = 0.75 of the way. The cap
    // on t makes the last step land on the target.
    const float eased = 1 - (1 - t) * (1 - t);
    _scroll.SetNormalizedPosition({0, _from + (_to - _from) * eased});
    _scrolling = t < 1;
}

float UIShopPage::PositionFor(float viewportHeight, float contentHeight, float contentTop, float anchorY,
                              bool isAlignToTop) {
    const float range = contentHeight - viewportHeight;
    // Content that fits the viewport cannot scroll, so it stays at 1, the top.
    if (range <= 0)
        return 1;
    // Centring moves the anchor half a viewport down. With a viewport of 1000, content of 3000,
    // top 0 and centre at -1500, this is (1500 - 500) / 2000 = 0.5. Targets near either end are
    // clamped to 1 or 0.
    const float d = (contentTop - anchorY - (isAlignToTop ? 0 : viewportHeight / 2)) / range;
    return d < 0 ? 1 : 1 - std::min(d, 1.0f);
}

float UIShopPage::PositionOf(RectTransform& target, bool isAlignToTop) const {
    RectTransform* content = _scroll.Content();
    const RectTransform* viewport = _scroll.GetNode().GetComponent<RectTransform>();
    if (content == nullptr || viewport == nullptr)
        return 1;
    // Content-local: the target's top edge or centre, from the content's top.
    const Rect contentRect = content->CanvasBounds();
    // Both rectangles are canvas bounds, so their difference does not depend on how deeply the
    // target is nested.
    const Rect targetRect = target.CanvasBounds();
    const float anchorY = isAlignToTop ? targetRect.max.y : targetRect.Center().y;
    return PositionFor(viewport->CanvasBounds().Size().y, contentRect.Size().y, contentRect.max.y, anchorY,
                       isAlignToTop);
}

}  // namespace quorvane
