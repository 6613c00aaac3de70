/*
 * Turns a pill into a bubble over a button, hides it, and hands it to the button's click handler,
 * which reaches it through the pointer set here.
 */
#include "ui/kit/kit_refusal_bubble.h"

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"

namespace quorvane::kit {

UIButtonMessage& AddRefusalBubble(UIButtonClick& button, const Theme& theme, std::string message) {
    RectTransform& bubble = AddPill(button.GetNode(), "Message", theme, "", TextRole::Sentence);
    bubble.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    // The bubble's bottom edge is held 12 above the button's top edge, and it stays centred
    // whatever the button's width.
    bubble.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({520, 84}).SetAnchoredPosition({0, 12});
    bubble.SetDrawOrder(900);  // over whatever stands above the button
    Text& text = *bubble.GetNode().Find("Text")->GetComponent<Text>();
    auto& shown =
        bubble.GetNode().AddComponent<UIButtonMessage>(text, bubble.GetNode().AddComponent<CanvasGroup>());
    shown.SetMessage(std::move(message));
    bubble.GetNode().SetActive(false);
    button.SetButtonMessage(&shown);
    return shown;
}

}  // namespace quorvane::kit
