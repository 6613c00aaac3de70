/*
 * Asks whether the event is unlocked before asking about a pending reward, and requests the popup
 * only when both hold.
 */
#include "ui/endless/menu_endless_presenter.h"

#include "meta/endless/endless_mode_system.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void MenuEndlessPresenter::Initialize() {
    if (_endlessModeSystem.IsUnlocked() && _endlessModeSystem.HasPendingPlacementReward())
        _uiMenuSceneNavigation.OpenEndlessPlacementRewardPopup();
}

}  // namespace quorvane
