#pragma once
// The upgrades panel's peek button: held down, it hides the panel so that the player can look at the
// board; released, the panel comes back.

#include "engine/base/event.h"
#include "engine/widgets/pointer_handler.h"

namespace quorvane {

class CanvasGroup;

class UIPeekButton : public PointerHandler {
  public:
    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;

    std::uint16_t Accepts() const override { return PointerKind::Down | PointerKind::Up; }
    bool OnPointerDown(const PointerData&) override {
        OnPointerDownEvent();
        return true;
    }
    bool OnPointerUp(const PointerData&) override {
        OnPointerUpEvent();
        return true;
    }
};

// An offer panel's peek, wired when the panel shows: held, the cards go see-through and take no taps, so
// the board behind them shows; released, they come back. The connections are cleared first.
void ConnectPeek(UIPeekButton& peek, CanvasGroup& cards, Connections& connections);

}  // namespace quorvane
