/*
 * Stops any scrolling under way, then sets the stored position, whenever enabled.
 */
#include "ui/tutorials/scroll_position_reset.h"

#include "engine/widgets/scroll_view.h"

namespace quorvane {

void ScrollPositionReset::OnEnabled() {
    _scrollRect.StopMovement();
    _scrollRect.SetNormalizedPosition(_resetPosition);
}

}  // namespace quorvane
