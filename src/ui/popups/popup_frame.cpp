/*
 * Builds the shared nodes of a popup from the dimmer up to the body, and returns references to the
 * parts a popup's builder has to fill or wire. AddPopupSentence then adds text to such a body.
 */
#include "ui/popups/popup_frame.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

PopupFrameParts AddPopupFrame(Node& parent, std::string name, const Theme& theme, glm::vec2 size,
                              std::string title) {
    Node& root = AddRectChild(parent, std::move(name)).Stretch().GetNode();
    Image& background = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    background.SetColor(theme.ink.WithAlpha(0.7f));

    Image& panel = kit::AddPanel(root, "Frame");
    RectTransform& frame = *panel.GetNode().GetComponent<RectTransform>();
    frame.Place({0.5f, 0.5f}, {0, 0}, size);

    RectTransform& ribbon = AddRectChild(frame.GetNode(), "Ribbon");
    // Centred 6 above the frame's top edge, so the ribbon's 150 reach from 81 above that edge to
    // 69 below it.
    ribbon.SetAnchor({0.5f, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({size.x * 0.86f, 150})
        .SetAnchoredPosition({0, 6});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    Text& titleText = kit::AddText(ribbon.GetNode(), "Title", theme, std::move(title), TextRole::Title);
    titleText.GetNode().GetComponent<RectTransform>()->Stretch(80, 38, 80, 16);

    kit::ButtonParts close =
        kit::AddButton(frame.GetNode(), "CloseButton", theme, Ramp::Red, {96, 96}, "X", TextRole::Heading);
    // The centre lies 24 inside the corner, so half of the button's 96 carries it 24 past the
    // frame on both sides.
    close.rect.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-24, -24});
    UIButtonClick& click = close.rect.GetNode().AddComponent<UIButtonClick>(close.button);

    RectTransform& body = AddRectChild(frame.GetNode(), "Body").Stretch(48, 48, 48, 130);
    // Switched off before the caller adds the popup's component, so that building a popup does not
    // show it.
    root.SetActive(false);
    return {root, background, frame, titleText, click, body};
}

Text& AddPopupSentence(Node& body, std::string name, const Theme& theme, glm::vec2 position, glm::vec2 size,
                       std::string text) {
    Text& added = kit::AddText(body, std::move(name), theme, std::move(text), TextRole::Sentence);
    // This is a copy of the role's style, so the new colour takes effect only once it is set back.
    TextStyle cream = added.Style();
    cream.color = theme.cream;
    added.SetStyle(cream);
    RectOf(added).Place({0.5f, 1}, position, size);
    return added;
}

}  // namespace quorvane
