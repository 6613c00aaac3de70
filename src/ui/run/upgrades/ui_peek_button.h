#pragma once
// The upgrades panel's peek button: held down, it hides the panel so that the player can look at the
// board; released, the panel comes back.

#include "engine/base/event.h"
#include "engine/widgets/pointer_handler.h"

namespace quorvane {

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

}  // namespace quorvane
