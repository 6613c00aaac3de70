/*
 * Ties the cards' alpha and taps to the peek button; the connections passed in should hold nothing
 * else, and the cards must outlive them.
 */
#include "ui/run/upgrades/ui_peek_button.h"

#include "engine/widgets/canvas.h"

namespace quorvane {

void ConnectPeek(UIPeekButton& peek, CanvasGroup& cards, Connections& connections) {
    connections.Clear();
    connections += peek.OnPointerDownEvent.Connect([&cards] {
        cards.SetAlpha(0);
        cards.SetInteractable(false);
    });
    connections += peek.OnPointerUpEvent.Connect([&cards] {
        cards.SetAlpha(1);
        cards.SetInteractable(true);
    });
}

}  // namespace quorvane
