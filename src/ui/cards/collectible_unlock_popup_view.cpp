/*
 * Builds the popup for a newly unlocked card: a frame holding the card art with an icon on it, a
 * title below and a green button at the foot. The widgets are made first, since the click
 * component, the icon and the title are passed to the popup component added last to the frame's
 * root, which the caller gets back.
 */
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/cards/card_sounds.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_collectible_item_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_popup_appear_animation.h"

namespace quorvane {

UICollectibleItemUnlockPopup& BuildCollectibleItemUnlockPopup(Node& parent, const Theme& theme) {
    PopupFrameParts frame =
        AddPopupFrame(parent, "UICollectibleItemUnlockPopup", theme, {900, 1000}, "Unlocked!");
    // Continue is the one way out, so that the card is seen before the queue moves on.
    frame.close.GetNode().SetActive(false);
    Node& body = frame.body.GetNode();
    Image& card = kit::AddPicture(body, "Card", "ui/card");
    // Card and title hold separate offsets from the same anchor, 40 and 470, so a taller or lower
    // card does not push the title along.
    RectOf(card).Place({0.5f, 1}, {0, -40}, {300, 400});
    // A child of the card, not of the body, so it moves with the card.
    Image& icon = kit::AddPicture(card.GetNode(), "Icon", "");
    RectOf(icon).Place({0.5f, 0.5f}, {0, 20}, {220, 220});
    Text& title = kit::AddText(body, "Title", theme, "", TextRole::Title);
    RectOf(title).Place({0.5f, 1}, {0, -470}, {800, 110});
    kit::ButtonParts go = kit::AddButton(body, "ContinueButton", theme, Ramp::Green, {440, 140}, "CONTINUE",
                                         TextRole::MainButton);
    go.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 20});
    UIButtonClick& continueClick = go.rect.GetNode().AddComponent<UIButtonClick>(go.button);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(),
                                                    kCardAppearSound);
    return frame.root.AddComponent<UICollectibleItemUnlockPopup>(continueClick, nullptr, icon, title);
}

}  // namespace quorvane
