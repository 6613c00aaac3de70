#pragma once
// Levels the player up in the menu: after every change of experience, and once when the menu starts, it
// asks the level to level up, and when it does, queues the level-up popup. Experience earned anywhere
// else levels up here, the next time the menu is shown.

#include "engine/base/event.h"

namespace quorvane {

class PlayerLevelSystem;
class UIMenuSceneNavigation;

class MenuPlayerLevelUpController {
  public:
    MenuPlayerLevelUpController(PlayerLevelSystem& playerLevelSystem, UIMenuSceneNavigation& navigation)
        : _playerLevelSystem(playerLevelSystem), _uiMenuSceneNavigation(navigation) {}

    // The first of the menu's later presenters, one frame after the scene starts.
    void Initialize();
    void Dispose() { _experienceChanged.Disconnect(); }
    void CheckExperience();

  private:
    PlayerLevelSystem& _playerLevelSystem;
    UIMenuSceneNavigation& _uiMenuSceneNavigation;
    Connection _experienceChanged;
};

}  // namespace quorvane
