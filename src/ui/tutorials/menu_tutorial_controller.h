#pragma once
// Hands the menu's waiting tutorials to the event queue: at the menu's start every waiting guid in list
// order, then each as it is added. A tutorial goes to the head of the queue, so it runs as soon as the
// running interruption ends; a guid the menu has no tutorial for stays waiting, untouched.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace quorvane {

class EventQueueSystem;
class MenuTutorialSystem;
class UIBaseMenuTutorial;

class MenuTutorialController : public Component {
  public:
    MenuTutorialController(std::vector<UIBaseMenuTutorial*> tutorials, MenuTutorialSystem& menuTutorialSystem,
                           EventQueueSystem& eventQueueSystem)
        : _tutorials(std::move(tutorials)),
          _menuTutorialSystem(menuTutorialSystem),
          _eventQueueSystem(eventQueueSystem) {}
    MenuTutorialController(const MenuTutorialController&) = delete;
    MenuTutorialController& operator=(const MenuTutorialController&) = delete;

    void Initialize();
    void TryDisplayMenuTutorial(const std::string& guid);
    // The subscription goes with the scene.
    void OnDestroyed() override { _added.Disconnect(); }

    const std::vector<std::string>& TutorialGuids() const { return _tutorialGuids; }

  private:
    std::vector<UIBaseMenuTutorial*> _tutorials;
    std::vector<std::string> _tutorialGuids;
    MenuTutorialSystem& _menuTutorialSystem;
    EventQueueSystem& _eventQueueSystem;
    Connection _added;
};

}  // namespace quorvane
