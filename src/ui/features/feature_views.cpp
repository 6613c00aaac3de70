/*
 * Builds the node tree of the popup that announces a new feature and returns the popup component
 * wired to it. The frame with its rays and ribbon, and the content with icon and title, are
 * separate branches under the root, each with its own canvas group, so that one can fade without
 * the other. The tree is returned hidden.
 */
#include "ui/features/feature_views.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/features/ui_features_unlock_popup.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {
UIFeaturesUnlockPopup& BuildFeaturesUnlockPopup(Node& parent, const Theme& theme) {
    Node& root = AddRectChild(parent, "UIFeaturesUnlockPopup").Stretch().GetNode();
    Image& background = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    background.SetColor(theme.ink);

    // Rays behind a paper panel, under the ribbon that says what happened.
    Image& panel = kit::AddPanel(root, "Frame");
    RectTransform& frame = RectOf(panel);
    frame.Place({0.5f, 0.5f}, {0, 0}, {760, 700});
    CanvasGroup& frameGroup = frame.GetNode().AddComponent<CanvasGroup>();
    RectTransform& rays = AddRectChild(frame.GetNode(), "Rays").Place({0.5f, 0.5f}, {0, 30}, {700, 560});
    rays.GetNode().AddComponent<Image>("scenery/rays").SetRaycastTarget(false);
    // The rays are added after the panel's own children, if it has some, so they are moved to the
    // first place to stay behind them.
    rays.GetNode().SetSiblingIndex(0);
    // Panel, rays and ribbon are decoration and are taken out of hit testing, so they don't keep a
    // tap from what lies behind them.
    panel.SetRaycastTarget(false);
    RectTransform& ribbon = AddRectChild(frame.GetNode(), "Ribbon");
    // The ribbon's centre is 10 off the frame's edge and its height is 160, so it straddles that
    // edge and does not sit inside. Its width of 720 leaves 20 free on each side of the 760 frame.
    ribbon.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({720, 160}).SetAnchoredPosition({0, 10});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    RectOf(kit::AddText(ribbon.GetNode(), "Heading", theme, "New Feature!", TextRole::Title))
        .Stretch(90, 40, 90, 18);

    // Beside the frame, not in it: the frame fades while the icon flies.
    RectTransform& content = AddRectChild(root, "Content").Place({0.5f, 0.5f}, {0, -20}, {760, 600});
    CanvasGroup& contentGroup = content.GetNode().AddComponent<CanvasGroup>();
    RectTransform& iconContainer =
        AddRectChild(content.GetNode(), "IconContainer").Place({0.5f, 0.5f}, {0, 60}, {280, 280});
    Image& icon = kit::AddPicture(iconContainer.GetNode(), "Icon", "");
    // The icon fills its container, so moving or scaling the container carries the icon along.
    RectOf(icon).Stretch();
    Text& title = kit::AddText(content.GetNode(), "Title", theme, "", TextRole::Title);
    RectOf(title).Place({0.5f, 0}, {0, 110}, {680, 100});
    // The title has a group of its own inside the content's, so it can fade apart from the icon.
    CanvasGroup& titleGroup = title.GetNode().AddComponent<CanvasGroup>();

    // The base popup wants a close button; this one closes by itself, so its button stays hidden.
    kit::ButtonParts close = kit::AddButton(root, "CloseButton", theme, Ramp::Red, {96, 96});
    close.rect.GetNode().SetActive(false);
    UIButtonClick& closeClick = close.rect.GetNode().AddComponent<UIButtonClick>(close.button);

    root.SetActive(false);
    // Parts is filled by position, so the order here must follow the struct's declaration. Several
    // arguments share a type, such as the frame and the content, and swapping two of them would
    // still compile.
    return root.AddComponent<UIFeaturesUnlockPopup>(
        UIFeaturesUnlockPopup::Parts{closeClick, icon, title, titleGroup, frame, frameGroup, content,
                                     contentGroup, iconContainer, background, "magic", "tap", "whoosh"});
}

}  // namespace quorvane
