#pragma once
// A collection card as the card screens show it: the rarity's card frame with the card's picture in its
// window and its title on the foot strip, a level pill over the top edge, the upgrade material's bar
// under it, a lock with the reason over a locked card, and the "NEW" and "!" marks. A tap on a tile that
// cannot act shows its message in a bubble over the card.

#include "ui/kit/kit.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
struct Color;

namespace kit {

struct CardTileParts {
    RectTransform& rect;
    UIButtonClick& click;
    Image& frame;
    Image& icon;
    Text& title;
    Node& unlocked;  // the level pill and the bar
    Text& level;
    BarParts bar;
    Node& locked;  // the shade, the padlock and the reason
    Text& lockedInfo;
    Node& newMark;
    Node& alertMark;
    Node& activeMark;  // a check on the corner, for a card in use
};

// The tile fills `size`; the bar hangs below it, inside the size's bottom fifth.
CardTileParts AddCardTile(Node& parent, std::string name, const Theme& theme, glm::vec2 size);

// The card art with its blue ramp turned to a rarity's colour and fill colour.
std::string CardFrameSprite(const Color& color, const Color& fillColor);

}  // namespace kit
}  // namespace quorvane
