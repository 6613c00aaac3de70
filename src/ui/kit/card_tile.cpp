/*
 * Builds the node tree of a card tile in code and returns references to the parts that a caller
 * fills or toggles. The card hangs from the tile's top centre and the amount bar sits at its
 * bottom; most sizes derive from the card's width and height. The unlocked and locked layers are
 * siblings over the same area. Marks, the check and the message bubble start hidden, so the caller
 * decides when they show.
 */
#include "ui/kit/card_tile.h"

#include "engine/gfx/color.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_message.h"

#include <fmt/format.h>

namespace quorvane::kit {
namespace {

// The card art's proportions: its window and its foot strip, as fractions of its height from the bottom.
constexpr float kArtAspect = 320.0f / 240.0f;
constexpr float kWindowBottom = 90.0f / 320.0f, kWindowTop = 302.0f / 320.0f;
constexpr float kStripBottom = 28.0f / 320.0f, kStripTop = 78.0f / 320.0f;

}  // namespace

std::string CardFrameSprite(const Color& color, const Color& fillColor) {
    // The colours travel inside the sprite name. substr(1, 6) skips the leading character of the
    // hex text and keeps six digits, so anything after them, such as alpha, is dropped.
    return fmt::format("ui/card?3d9bff={}&2468d6={}", color.ToHex().substr(1, 6),
                       fillColor.ToHex().substr(1, 6));
}

CardTileParts AddCardTile(Node& parent, std::string name, const Theme& theme, glm::vec2 size) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    rect.SetSize(size);
    Node& node = rect.GetNode();
    const float barHeight = 52;
    // The card keeps its proportions within both limits, leaving 10 units above the bar. A 240 by
    // 400 tile allows 338 by height but 320 by width, so the card is 240 by 320. At 240 by 300 the
    // height decides: 238 high and 178.5 wide.
    const float cardHeight = std::min(size.y - barHeight - 10, size.x * kArtAspect);
    const float cardWidth = cardHeight / kArtAspect;

    // The whole tile takes the tap, bar included, so that no part of it is dead.
    node.AddComponent<Image>().SetColor(Color::Clear());
    Button& button = node.AddComponent<Button>();
    RectTransform& card = AddRectChild(node, "Card");
    card.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta({cardWidth, cardHeight});
    UIButtonClick& click = node.AddComponent<UIButtonClick>(button, &card);
    Image& frame = card.GetNode().AddComponent<Image>("ui/card");
    // Pictures over the tile give up raycasts, leaving taps to the clear image on the root, where
    // the button sits.
    frame.SetRaycastTarget(false);

    // For a card 320 high the window is 212 high and starts at 90, so the icon's centre lies at
    // 196 and its box is 169.6 high.
    const float windowHeight = (kWindowTop - kWindowBottom) * cardHeight;
    Image& icon = AddPicture(card.GetNode(), "Icon", "");
    RectOf(icon)
        .SetAnchor({0.5f, 0})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({cardWidth * 0.72f, windowHeight * 0.8f})
        .SetAnchoredPosition({0, kWindowBottom * cardHeight + windowHeight * 0.5f});
    Text& title = AddText(card.GetNode(), "Title", theme, "", TextRole::Label);
    // A zero size delta makes the text fill its anchors exactly, so the title scales with the
    // strip.
    RectOf(title)
        .SetAnchors({0.08f, kStripBottom}, {0.92f, kStripTop})
        .SetSizeDelta({0, 0})
        .SetAnchoredPosition({0, 0});

    Node& unlocked = AddRectChild(node, "Unlocked").Stretch().GetNode();
    RectTransform& pill = AddPill(unlocked, "Level", theme, "", TextRole::Label);
    // The anchor is the tile's top centre while the pivot is the pill's left corner, so half the
    // card's width is subtracted: for a width of 240, x is -112, 8 inside the card's left edge.
    pill.SetAnchor({0.5f, 1}).SetPivot({0, 1}).SetSizeDelta({118, 50}).SetAnchoredPosition(
        {-cardWidth * 0.5f + 8, -8});
    // Relies on AddPill making a child named "Text" with a Text component; the result is
    // dereferenced unchecked. The bubble below depends on the same name.
    Text& level = *pill.GetNode().Find("Text")->GetComponent<Text>();
    RectOf(level).Stretch(10, 2, 10, 2);
    BarParts bar = AddBar(unlocked, "Amount", theme, "", 0, "");
    bar.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetSizeDelta({cardWidth * 0.96f, barHeight});
    bar.value.SetFontSize(theme.sizes.label);

    Node& locked = AddRectChild(node, "Locked").Stretch().GetNode();
    RectTransform& shade = AddRectChild(locked, "Shade");
    // 12 smaller than the card and 6 lower, which leaves an even rim of 6 on all sides.
    shade.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSizeDelta({cardWidth - 12, cardHeight - 12});
    shade.SetAnchoredPosition({0, -6});
    Image& shadeImage = shade.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced);
    shadeImage.SetColor(Color::White().WithAlpha(0.62f));
    shadeImage.SetRaycastTarget(false);
    RectOf(AddPicture(shade.GetNode(), "Padlock", "icons/lock"))
        .SetAnchor({0.5f, 0.76f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({cardWidth * 0.3f, cardWidth * 0.3f});
    TextStyle reason = theme.Style(TextRole::Label);
    // The reason's length varies, so it shrinks to stay inside its box, 212 by 96 on a card of 240
    // by 320.
    reason.overflow = TextOverflow::ShrinkToFit;
    Text& lockedInfo = AddRectChild(shade.GetNode(), "Reason")
                           .Place({0.5f, 0.44f}, {0, 0}, {cardWidth - 28, cardHeight * 0.3f})
                           .GetNode()
                           .AddComponent<Text>("Locked", reason);
    lockedInfo.SetRaycastTarget(false);
    // A new tile shows its unlocked layer until the caller switches the two.
    locked.SetActive(false);

    RectTransform& newMark = AddPill(node, "New", theme, "NEW", TextRole::Label);
    newMark.GetNode().GetComponent<Image>()->SetSprite(theme.ButtonSprite(Ramp::Red));
    // Over the card's top edge, clear of the level pill inside it.
    newMark.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({104, 44});
    // At 44 high and centred 16 above the edge, the mark reaches 6 below it, while the level pill
    // starts at 8.
    newMark.SetAnchoredPosition({0, 16});
    newMark.GetNode().SetActive(false);
    RectTransform& alertMark = AddBadge(card.GetNode(), theme);
    alertMark.SetAnchoredPosition({-4, -4});
    alertMark.GetNode().SetActive(false);
    RectTransform& active = AddRectChild(card.GetNode(), "Active");
    active.SetAnchors({1, 0}, {1, 0}).SetPivot({0.5f, 0.5f}).SetSizeDelta({62, 62});
    // Centred 8 above the title strip. Being 62 wide and only 14 in from the right edge, the check
    // sticks out 17 beyond the card.
    active.SetAnchoredPosition({-14, cardHeight * kStripTop + 8});
    active.GetNode().AddComponent<Image>("icons/check").SetRaycastTarget(false);
    active.GetNode().SetActive(false);

    // The refusal bubble stands over the card, above the neighbouring tiles.
    RectTransform& bubble = AddPill(node, "Message", theme, "", TextRole::Sentence);
    bubble.GetNode().GetComponent<Image>()->SetSprite("ui/well");
    // At least 300 wide, so on a tile of 240 it overhangs by 30 on each side; the raised draw
    // order is there for that overlap.
    bubble.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({std::max(size.x, 300.0f), 76});
    bubble.SetAnchoredPosition({0, 6});
    bubble.SetDrawOrder(500);
    Text& bubbleText = *bubble.GetNode().Find("Text")->GetComponent<Text>();
    UIButtonMessage& message = bubble.GetNode().AddComponent<UIButtonMessage>(
        bubbleText, bubble.GetNode().AddComponent<CanvasGroup>());
    bubble.GetNode().SetActive(false);
    click.SetButtonMessage(&message);

    // The values are matched to CardTileParts by position. The last three are all nodes, so
    // swapping them would still compile and toggle the wrong mark.
    return {rect,
            click,
            frame,
            icon,
            title,
            unlocked,
            level,
            bar,
            locked,
            lockedInfo,
            newMark.GetNode(),
            alertMark.GetNode(),
            active.GetNode()};
}

}  // namespace quorvane::kit
