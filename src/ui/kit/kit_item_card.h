#pragma once
// An item drawn as a small card: the frame of its rarity, its picture in the card's window, a round tile
// on the top left corner with a mark of its kind, and a line in the card's foot, as for a level. The
// whole card is one button. Sized by the caller; the parts keep the card's proportions inside.

#include "ui/kit/theme.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Button;
class Image;
class Node;
class RectTransform;
class Text;

namespace kit {

struct ItemCardParts {
    RectTransform& rect;
    Button& button;
    Image& frame;
    Image& picture;
    Image& cornerTile;  // white, for a tint
    Image& cornerMark;
    Text& foot;
};

ItemCardParts AddItemCard(Node& parent, std::string name, const Theme& theme, glm::vec2 size);

}  // namespace kit
}  // namespace quorvane
