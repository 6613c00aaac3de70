/*
 * Builds the refund question: the item's card and rarity, the wording, the rewards that would come
 * back and the button that confirms. The item's texts start empty and are handed, with the rewards
 * view and the button, to the popup component, which also gets the refund system. The info panel's
 * refund action opens this popup with an item, so it has to be built before that panel.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/equipment/equipment_element_views.h"
#include "ui/equipment/equipment_views.h"
#include "ui/equipment/ui_equipment_refund_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_rewards_view.h"

namespace quorvane {
UIEquipmentUpgradeRefundPopup& BuildEquipmentRefundPopup(Node& overlay, const Theme& theme,
                                                         const EquipmentViewSystems& systems) {
    PopupFrameParts frame =
        AddPopupFrame(overlay, "UIEquipmentUpgradeRefundPopup", theme, {900, 1160}, "Refund");
    Node& body = frame.body.GetNode();

    UIEquipmentElement::Parts card = AddEquipmentCard(body, "Item", theme, {180, 240});
    RectOf(card.button).Place({0, 1}, {20, -10}, {180, 240});
    // The card just shows the item, so its button is switched off.
    card.button.SetInteractable(false);
    TextStyle heading = theme.Style(TextRole::Heading);
    heading.align = TextAlign::Left;
    // Shrinks a long title to the 560 it has beside the card.
    heading.overflow = TextOverflow::ShrinkToFit;
    Text& title = AddRectChild(body, "Title")
                      .Place({0, 1}, {230, -20}, {560, 80})
                      .GetNode()
                      .AddComponent<Text>("", heading);
    title.SetRaycastTarget(false);
    Image& rarityIcon = kit::AddPicture(body, "RarityIcon", "icons/star?ffcb30=ffffff&f0931c=dbe6f5");
    RectOf(rarityIcon).Place({0, 1}, {230, -116}, {56, 56});
    TextStyle label = theme.Style(TextRole::Label);
    label.align = TextAlign::Left;
    Text& rarityTitle = AddRectChild(body, "RarityTitle")
                            .Place({0, 1}, {300, -110}, {300, 64})
                            .GetNode()
                            .AddComponent<Text>("", label);
    rarityTitle.SetRaycastTarget(false);

    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.color = theme.cream;
    // The wording is fixed, so no reference to this text is kept for the popup.
    AddRectChild(body, "Question")
        .Place({0.5f, 1}, {0, -280}, {780, 120})
        .GetNode()
        .AddComponent<Text>("Every item of this slot goes back to level 1. You get back:", sentence)
        .SetRaycastTarget(false);
    Image& well = kit::AddPanel(body, "Refunds", "ui/well");
    RectOf(well).Place({0.5f, 1}, {0, -420}, {780, 300});
    // The list is 740 by 260 inside the well. Three cells of 200 with gaps of 20 take 640 and a
    // fourth would need 860, so a row holds three, and the height has room for one row of 240.
    RectTransform& list = AddRectChild(well.GetNode(), "List").Stretch(20);
    list.GetNode()
        .AddComponent<Grid>()
        .SetCellSize({200, 240})
        .SetSpacing({20, 20})
        .SetAlignment(Align::Center, Align::Center);
    // The reward elements come from the factory in the systems struct, so their look is the
    // caller's choice and not set here.
    UIRewardsView& refunds = list.GetNode().AddComponent<UIRewardsView>(
        systems.createReward, UIRewardsView::Settings{true, 0.1f, 0.05f, "tap"});

    kit::ButtonParts levelDown = kit::AddButton(body, "LevelDownButton", theme, Ramp::Gold, {420, 150},
                                                "REFUND", TextRole::MainButton);
    levelDown.rect.Place({0.5f, 0}, {0, 30}, {420, 150});
    UIButtonClick& click = levelDown.rect.GetNode().AddComponent<UIButtonClick>(levelDown.button);
    click.SetActionSoundData("coin");

    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The level label is the card's own foot line.
    return frame.root.AddComponent<UIEquipmentUpgradeRefundPopup>(
        UIEquipmentUpgradeRefundPopup::Parts{frame.close, &frame.background, click, rarityIcon, rarityTitle,
                                             title, card.itemFrame, card.typeFrame, card.icon, card.typeIcon,
                                             card.level, refunds},
        systems.refund, systems.rarities);
}

}  // namespace quorvane
