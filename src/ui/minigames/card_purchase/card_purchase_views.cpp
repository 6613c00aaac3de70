/*
 * Builds the card purchase button at the parent's lower right: a face with the card picture, the
 * price icon and the price, a refusal bubble, and a hidden plate for what was bought. The parts
 * are made first and then handed, with the three systems, to the UICardPurchaseButton component
 * that works them.
 */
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
                                              GameplayInventorySystem& inventory,
                                              GameplayUpgradesSystem& upgrades) {
    kit::ButtonParts button = kit::AddButton(parent, "UICardPurchaseButton", theme, Ramp::Purple, {330, 120});
    // Anchor and pivot share the lower right corner, so the button ends 30 units from the parent's
    // right edge and stands 400 above its bottom, whatever the parent's size.
    button.rect.SetAnchor({1, 0}).SetPivot({1, 0}).SetAnchoredPosition({-30, 400});
    Image& card = kit::AddPicture(button.face.GetNode(), "CardIcon", "icons/cards");
    // The pictures and the price lie over the button's face, so they are kept from catching the
    // taps meant for it.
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

    // What a purchase bought, on a plate over the button: the upgrade's icon in a well and its name.
    Image& plateFace = kit::AddPanel(button.rect.GetNode(), "BoughtCard", "ui/panel");
    plateFace.SetRaycastTarget(false);
    RectTransform& plate = RectOf(plateFace);
    // The plate's lower right corner sits 14 units above the button's upper right one. At 420 wide
    // against the button's 330, it reaches 90 units further left and nothing past the right edge.
    plate.SetAnchor({1, 1}).SetPivot({1, 0}).SetSizeDelta({420, 116}).SetAnchoredPosition({0, 14});
    Text& name = kit::AddText(plate.GetNode(), "Text", theme, "", TextRole::Label);
    RectOf(name).Stretch(122, 8, 24, 8);
    Image& well = kit::AddPanel(plate.GetNode(), "IconWell", "ui/well");
    well.SetRaycastTarget(false);
    RectOf(well).Place({0, 0.5f}, {14, 0}, {92, 92});
    Image& icon = kit::AddPicture(well.GetNode(), "Icon", "icons/cards");
    // An inset of 8 on each side leaves the icon 76 by 76 inside the 92 well.
    RectOf(icon).Stretch(8);
    plate.GetNode().SetActive(false);

    // Added last because its constructor takes the parts built above; it sits on the button's own
    // node, so it lives as long as the button.
    return button.rect.GetNode().AddComponent<UICardPurchaseButton>(
        click, priceIcon, price, UICardPurchaseButton::BoughtPlate{plate.GetNode(), icon, name}, system,
        inventory, upgrades);
}

}  // namespace quorvane
