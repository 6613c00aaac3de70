/*
 * Asks the scene navigation to open the settings popup on each click while the component is
 * enabled; without navigation a click does nothing.
 */
#include "ui/run/settings/ui_gameplay_settings_button.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIGameplaySettingsButton::OnEnabled() {
    _clicked = _settingsButton.OnClick().Connect([this] {
        if (_uiGameplaySceneNavigation != nullptr)
            _uiGameplaySceneNavigation->OpenSettingsPopup();
    });
}

}  // namespace quorvane
