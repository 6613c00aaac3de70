#pragma once
// The endless event's presenter of the menu start: with the feature unlocked and a finished cycle's
// placement reward waiting, it queues the placement reward popup with the other events of the start.

namespace quorvane {

class EndlessModeSystem;
class UIMenuSceneNavigation;

class MenuEndlessPresenter {
  public:
    MenuEndlessPresenter(EndlessModeSystem& endlessModeSystem, UIMenuSceneNavigation& navigation)
        : _endlessModeSystem(endlessModeSystem), _uiMenuSceneNavigation(navigation) {}

    void Initialize();

  private:
    EndlessModeSystem& _endlessModeSystem;
    UIMenuSceneNavigation& _uiMenuSceneNavigation;
};

}  // namespace quorvane
