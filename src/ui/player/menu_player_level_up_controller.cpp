/*
 * Turns a successful TryLevelUp into a level-up popup, at the start and on experience events.
 */
#include "ui/player/menu_player_level_up_controller.h"

#include "meta/player/player_level_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void MenuPlayerLevelUpController::Initialize() {
    _experienceChanged = _playerLevelSystem.OnExperienceChanged.Connect([this] { CheckExperience(); });
    // Checked after connecting, so experience earned earlier counts too.
    CheckExperience();
}

void MenuPlayerLevelUpController::CheckExperience() {
    if (_playerLevelSystem.TryLevelUp())
        _uiMenuSceneNavigation.ShowLevelUp();
}

}  // namespace quorvane
