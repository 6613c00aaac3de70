#include "ui/minigames/card_purchase/card_purchase_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_refusal_bubble.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"
#include "ui/minigames/card_purchase/ui_card_purchase_button.h"

namespace quorvane {

UICardPurchaseButton& BuildCardPurchaseButton(Node& parent, const Theme& theme, CardPurchaseSystem& system,
                                              GameplayInventorySystem& inventory) {
    kit::ButtonParts button = kit::AddButton(parent, "UICardPurchaseButton", theme, Ramp::Purple, {330, 120});
    button.rect.SetAnchor({1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-30, 400});
    Image& card = kit::AddPicture(button.face.GetNode(), "CardIcon", "icons/cards");
    card.SetRaycastTarget(false);
    RectOf(card).Place({0, 0.5f}, {62, 6}, {96, 96});
    Image& priceIcon = kit::AddPicture(button.face.GetNode(), "PriceIcon", "");
    priceIcon.SetRaycastTarget(false);
    RectOf(priceIcon).Place({0.5f, 0.5f}, {-6, 4}, {70, 70});
    Text& price = kit::AddText(button.face.GetNode(), "PriceText", theme, "", TextRole::Number);
    price.SetRaycastTarget(false);
    RectOf(price).Place({1, 0.5f}, {-70, 4}, {110, 70});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // The refusal bubble ends at the button's right edge, as the button stands at the screen's.
    RectOf(kit::AddRefusalBubble(click, theme, "")).SetAnchor({1, 1}).SetPivot({1, 0});
    return button.rect.GetNode().AddComponent<UICardPurchaseButton>(click, priceIcon, price, system,
                                                                    inventory);
}

}  // namespace quorvane
