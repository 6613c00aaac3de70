#include "ui/settings/ui_settings_button.h"

#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/settings/ui_settings_popup.h"

namespace quorvane {

void UISettingsButton::OnEnabled() {
    _clicked = _button.OnClick().Connect([this] {
        // The holder knows the popup only as a popup; the settings one shows the switches first.
        if (auto* settings = dynamic_cast<UISettingsPopup*>(_holder.Settings()))
            settings->Open();
        else if (UIBasePopup* popup = _holder.Settings())
            popup->OpenPopup();
    });
}

}  // namespace quorvane
