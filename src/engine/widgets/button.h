#pragma once
// A control that is pressed and clicked. It tells its owner of each step of a press, so that a view can
// animate it; while not interactable it still takes the pointer, so a disabled button swallows the press
// instead of passing it to whatever lies behind, but raises nothing.

#include "engine/base/event.h"
#include "engine/widgets/pointer_handler.h"

namespace quorvane {

class Button : public Selectable {
  public:
    Event<> onClick;
    Event<> onDown, onUp, onEnter, onExit;

    bool IsPressed() const { return _pressed; }

    std::uint16_t Accepts() const override {
        return PointerKind::Down | PointerKind::Up | PointerKind::Enter | PointerKind::Exit |
               PointerKind::Click;
    }
    bool OnPointerDown(const PointerData&) override;
    bool OnPointerUp(const PointerData&) override;
    bool OnPointerEnter(const PointerData&) override;
    bool OnPointerExit(const PointerData&) override;
    bool OnPointerClick(const PointerData&) override;
    void OnDisabled() override { _pressed = false; }

  private:
    bool _pressed = false;
};

}  // namespace quorvane
