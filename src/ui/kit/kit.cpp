/*
 * Builds each widget as a child rectangle with its components on it and returns references into
 * the node tree; nothing is kept here between calls. The larger pieces are put together from the
 * smaller: a counter is a bar with a button on it, an avatar a button with a picture, a pill a
 * panel with a text. Pictures and texts have raycasts off, so that a tap on them reaches the
 * button beneath.
 */
#include "ui/kit/kit.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace quorvane::kit {

ButtonParts AddButton(Node& parent, std::string name, const Theme& theme, Ramp ramp, glm::vec2 size,
                      std::string label, TextRole role) {
    // A finger needs the theme's smallest tap even where the face is drawn smaller: the rest is clear.
    const glm::vec2 tap{std::max(size.x, theme.minimumTap), std::max(size.y, theme.minimumTap)};
    RectTransform& rect = AddRectChild(parent, std::move(name));
    rect.SetSize(tap);
    Node& node = rect.GetNode();
    Image* face = nullptr;
    // The exact comparison holds because std::max returns the size's own value where that is large
    // enough. With a smallest tap of 100, {400, 110} takes this branch, while {68, 68} gets a 100
    // by 100 node with a 68 by 68 face.
    if (tap == size) {
        face = &node.AddComponent<Image>(theme.ButtonSprite(ramp), ImageType::Sliced);
    } else {
        // This clear image takes the touches over the whole tap rectangle, since the face inside
        // has its raycasts off.
        node.AddComponent<Image>().SetColor(Color::Clear());
        RectTransform& inner = AddRectChild(node, "Face");
        inner.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta(size);
        face = &inner.GetNode().AddComponent<Image>(theme.ButtonSprite(ramp), ImageType::Sliced);
        face->SetRaycastTarget(false);
    }
    Button& button = node.AddComponent<Button>();
    Text* text = nullptr;
    if (!label.empty()) {
        // The face's lip takes the bottom sixth: centre the label on the part above it.
        RectTransform& area = AddRectChild(face->GetNode(), "Label");
        // Measured from the face's height, as the label hangs under the face and not the tap
        // rectangle: a face 120 high gives up 19.2 at the bottom and 6 at the top.
        area.Stretch(18, size.y * 0.16f, 18, 6);
        text = &area.GetNode().AddComponent<Text>(std::move(label), theme.Style(role));
        text->SetRaycastTarget(false);
    }
    return {rect, button, *face, text};
}

Text& AddText(Node& parent, std::string name, const Theme& theme, std::string text, TextRole role) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    Text& added = rect.GetNode().AddComponent<Text>(std::move(text), theme.Style(role));
    added.SetRaycastTarget(false);
    return added;
}

Text& AddCardText(Node& parent, std::string name, const Theme& theme, TextRole role, Color color) {
    Text& text = AddText(parent, std::move(name), theme, "", role);
    TextStyle style = text.Style();
    style.color = color;
    style.outline = 0;
    style.dropShadow = 0;
    style.overflow = TextOverflow::ShrinkToFit;
    text.SetStyle(style);
    return text;
}

Image& AddPicture(Node& parent, std::string name, std::string sprite) {
    Image& image = AddRectChild(parent, std::move(name)).GetNode().AddComponent<Image>(std::move(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// Raycasts stay as the Image has them, unlike in AddPicture; AddPill turns them off for itself.
Image& AddPanel(Node& parent, std::string name, std::string sprite) {
    return AddRectChild(parent, std::move(name))
        .GetNode()
        .AddComponent<Image>(std::move(sprite), ImageType::Sliced);
}

BarParts AddBar(Node& parent, std::string name, const Theme& theme, std::string icon, float amount,
                std::string value) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    Node& node = rect.GetNode();
    node.AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    RectTransform& fill = AddRectChild(node, "Fill");
    fill.GetNode().AddComponent<Image>("ui/bar-fill", ImageType::Sliced).SetRaycastTarget(false);
    BarParts bar{rect, fill, AddText(node, "Value", theme, std::move(value), TextRole::Number)};
    bar.value.GetNode().GetComponent<RectTransform>()->Stretch(0);
    SetBarAmount(bar, amount);
    if (!icon.empty()) {
        // Over the left end, a little larger than the bar so that it reads as the bar's label.
        RectTransform& picture = AddRectChild(node, "Icon");
        picture.SetAnchors({0, 0.5f}, {0, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({100, 100});
        picture.GetNode().AddComponent<Image>(std::move(icon)).SetRaycastTarget(false);
    }
    return bar;
}

// The fill spans the bar from its left end to the amount, less 10: 0.25 of a bar 400 wide gives
// 100 - 10 = 90. Amounts over 1 are drawn as 1.
void SetBarAmount(BarParts& bar, float amount) {
    bar.fill.SetAnchors({0, 0}, {std::clamp(amount, 0.0f, 1.0f), 1}).SetSizeDelta({-10, -10});
    bar.fill.SetAnchoredPosition({5, 0});
    // At zero the span less 10 would come out negative, so the fill is switched off; a later
    // positive amount switches it on again.
    bar.fill.GetNode().SetActive(amount > 0);
}

BarParts AddCounter(Node& parent, std::string name, const Theme& theme, std::string icon, std::string value,
                    float x, float width) {
    BarParts bar = AddBar(parent, std::move(name), theme, std::move(icon), 0, std::move(value));
    bar.rect.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({width, 66}).SetAnchoredPosition({x, 0});
    // Replaces the full stretch AddBar gave the value. The icon, 100 wide and centred on the left
    // end, reaches 50 into the bar, so a margin of 56 keeps the text clear of it.
    bar.value.GetNode().GetComponent<RectTransform>()->Stretch(56, 0, 54, 0);
    ButtonParts add = AddButton(bar.rect.GetNode(), "Add", theme, Ramp::Green, {68, 68});
    add.rect.SetAnchor({1, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    AddPicture(add.face.GetNode(), "Plus", "icons/plus")
        .GetNode()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 0.55f}, {0, 0}, {44, 44});
    return bar;
}

ButtonParts AddAvatar(Node& parent, const Theme& theme) {
    ButtonParts avatar = AddButton(parent, "Avatar", theme, Ramp::Blue, {116, 116});
    avatar.rect.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetAnchoredPosition({10, 0});
    AddPicture(avatar.rect.GetNode(), "Helmet", "icons/helmet")
        .GetNode()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 0.55f}, {0, 0}, {88, 88});
    return avatar;
}

RectTransform& AddBadge(Node& parent, const Theme& theme, std::string text) {
    RectTransform& rect = AddRectChild(parent, "Badge");
    rect.SetAnchors({1, 1}, {1, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({64, 64})
        .SetAnchoredPosition({-10, -10});
    // Decided before the text is moved from below. "!" becomes a picture with no text child;
    // another string, such as "3", gets the circle with a "Count" text.
    const bool mark = text == "!";
    Image& circle = rect.GetNode().AddComponent<Image>(mark ? "icons/exclamation" : "ui/badge");
    circle.SetRaycastTarget(false);
    if (!mark)
        AddText(rect.GetNode(), "Count", theme, std::move(text), TextRole::Number)
            .GetNode()
            .GetComponent<RectTransform>()
            ->Stretch(6);
    return rect;
}

RectTransform& AddPill(Node& parent, std::string name, const Theme& theme, std::string text, TextRole role) {
    Image& pill = AddPanel(parent, std::move(name), "ui/pill");
    pill.SetRaycastTarget(false);
    RectTransform& rect = *pill.GetNode().GetComponent<RectTransform>();
    // AddRefusalBubble looks this child up by the name "Text", so the two must change together.
    Text& label = AddText(pill.GetNode(), "Text", theme, std::move(text), role);
    label.GetNode().GetComponent<RectTransform>()->Stretch(24, 4, 24, 4);
    return rect;
}

ScrollColumnParts AddScrollColumn(Node& view, float spacing, Padding padding) {
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.SetAxes(false, true);
    RectTransform& content = AddRectChild(view, "Content");
    // With the pivot at the top, a growing height extends downwards and the first child stays in
    // place.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    content.GetNode()
        .AddComponent<Column>()
        .SetSpacing(spacing)
        .SetPadding(padding)
        .ControlChildSize(true, true)
        .ExpandChildren(true, false);
    // The width comes from the anchors, so only the height is fitted to the children; without this
    // the content would keep the zero height set above.
    content.GetNode().AddComponent<ContentSizeFitter>(false, true);
    scroll.SetContent(&content);
    return {scroll, content};
}

}  // namespace quorvane::kit
