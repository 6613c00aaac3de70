#pragma once
// The pieces every screen is built from, made in code from the theme: buttons, panels, texts, bars,
// badges, pills and icons. Each returns its parts, so a view can reach the label it will update or the
// button it will listen to without looking them up by name.

#include "ui/kit/theme.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Button;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
struct Padding;

namespace kit {

struct ButtonParts {
    RectTransform& rect;
    Button& button;
    Image& face;  // on the button's node, or on its child "Face" when the face is smaller than a tap
    Text* label;  // null for a button without one
};

// A nine-sliced button of the ramp's colours. A face smaller than the theme's smallest tap is drawn at its
// size, centred in a clear rectangle of that tap's size.
ButtonParts AddButton(Node& parent, std::string name, const Theme& theme, Ramp ramp, glm::vec2 size,
                      std::string label = {}, TextRole role = TextRole::Label);

// A text filling its new rectangle, in the role's font and size.
Text& AddText(Node& parent, std::string name, const Theme& theme, std::string text, TextRole role);

// A text printed on a card: empty, in the role's font and the given colour, without outline or shadow, and
// shrunk to fit its rectangle.
Text& AddCardText(Node& parent, std::string name, const Theme& theme, TextRole role, Color color);

// A picture filling its new rectangle, proportions kept.
Image& AddPicture(Node& parent, std::string name, std::string sprite);

// A nine-sliced panel ("ui/panel", "ui/panel-paper", "ui/well", "ui/pill").
Image& AddPanel(Node& parent, std::string name, std::string sprite = "ui/panel");

struct BarParts {
    RectTransform& rect;
    RectTransform& fill;  // its right anchor is the amount
    Text& value;
};

// An outlined well with a glossy fill and its icon over the left end; the value is centred on it.
BarParts AddBar(Node& parent, std::string name, const Theme& theme, std::string icon, float amount,
                std::string value);
void SetBarAmount(BarParts& bar, float amount);

// A resource counter of the header: a bar with the item's icon over its left end, its value, and a small
// green "Add" button over its right end. Placed by its left edge at `x` on the parent's vertical middle.
BarParts AddCounter(Node& parent, std::string name, const Theme& theme, std::string icon, std::string value,
                    float x, float width);

// The player's picture in a blue tile, at the parent's left edge.
ButtonParts AddAvatar(Node& parent, const Theme& theme);

// A red circle on the parent's top right corner, with a mark or a count.
RectTransform& AddBadge(Node& parent, const Theme& theme, std::string text = "!");

// A dark rounded pill with a line of text, as for "Stage 3" or a best score.
RectTransform& AddPill(Node& parent, std::string name, const Theme& theme, std::string text, TextRole role);

// A vertical scroll over the view's rectangle: its content, held at the top, is a column of full-width
// children each as tall as it asks, and grows with them.
struct ScrollColumnParts {
    ScrollView& scroll;
    RectTransform& content;
};
ScrollColumnParts AddScrollColumn(Node& view, float spacing, Padding padding);

}  // namespace kit
}  // namespace quorvane
