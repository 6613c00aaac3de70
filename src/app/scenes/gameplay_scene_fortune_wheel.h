#pragma once
// The fortune wheel's part of the battle scene: its config and its draw over the run's upgrades in the
// container, and its popup's wheel once the container is filled. Nothing in the run's flow shows the popup.

namespace quorvane {

class UIFortuneWheelPopup;

namespace di {
class Container;
}

void BindFortuneWheel(di::Container& container);
void WireFortuneWheelPopup(di::Container& container, UIFortuneWheelPopup& popup);

}  // namespace quorvane
