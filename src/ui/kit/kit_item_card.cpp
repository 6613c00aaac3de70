/*
 * Builds a card whose frame and button share the root node, with the picture, corner tile, mark
 * and foot under it letting taps through. The picture and foot are anchored by fractions and
 * follow a later resize of the card, while the corner and the font size are worked out once from
 * the given size.
 */
#include "ui/kit/kit_item_card.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"

namespace quorvane::kit {
// Positions are fractions of the card art (240 by 320): its window spans the top two thirds, its foot
// strip the bottom sixth.
ItemCardParts AddItemCard(Node& parent, std::string name, const Theme& theme, glm::vec2 size) {
    RectTransform& rect = AddRectChild(parent, std::move(name));
    rect.SetSizeDelta(size);
    Node& node = rect.GetNode();
    Image& frame = node.AddComponent<Image>("ui/card");
    Button& button = node.AddComponent<Button>();

    Image& picture = AddPicture(node, "Picture", "icons/helmet");
    RectOf(picture).SetAnchors({0.12f, 0.33f}, {0.88f, 0.9f}).SetSizeDelta({0, 0});

    Image& tile = AddPicture(node, "CornerTile", "ui/badge?f0484f=ffffff");
    // On a card 240 wide the tile is 81.6 across with its centre 28.8 in from both edges, so it
    // stands out 12 past the corner.
    RectOf(tile)
        .SetAnchors({0, 1}, {0, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({size.x * 0.34f, size.x * 0.34f});
    RectOf(tile).SetAnchoredPosition({size.x * 0.12f, -size.x * 0.12f});
    Image& mark = AddPicture(tile.GetNode(), "CornerMark", "icons/helmet");
    RectOf(mark).Stretch(size.x * 0.05f);

    Text& foot = AddText(node, "Foot", theme, "", TextRole::Label);
    foot.GetNode()
        .GetComponent<RectTransform>()
        ->SetAnchors({0.08f, 0.03f}, {0.92f, 0.19f})
        .SetSizeDelta({0, 0});
    foot.SetFontSize(size.y * 0.11f);
    return {rect, button, frame, picture, tile, mark, foot};
}

}  // namespace quorvane::kit
