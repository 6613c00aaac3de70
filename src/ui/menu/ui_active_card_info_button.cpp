/*
 * Forwards a tap to the menu's navigation; the stored connection lasts from enabling until
 * disabling.
 */
#include "ui/menu/ui_active_card_info_button.h"

#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

namespace quorvane {

void UIActiveCardInfoButton::OnEnabled() {
    _clicked = _buttonClick.OnClick().Connect([this] { _uiMenuSceneNavigation.OpenActiveCardInfoPopup(); });
}

}  // namespace quorvane
