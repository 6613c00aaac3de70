/*
 * Opens the mystery shop on a press while the component is enabled; before navigation is injected,
 * a press does nothing.
 */
#include "ui/minigames/mystery_card_shop/ui_mystery_card_shop_button.h"

#include "battle/run/gameplay_scene_navigation.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIMysteryCardShopButton::OnEnabled() {
    _click = _button.OnClick().Connect([this] {
        if (_navigation != nullptr)
            _navigation->OpenMysteryCardShopPanel(nullptr);
    });
}

}  // namespace quorvane
