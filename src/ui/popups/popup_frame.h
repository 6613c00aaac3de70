#pragma once
// The frame every popup of the menu is built in: a dimmer over the whole screen, a panel with a ribbon
// title and a red close button on its top right, and a body to fill. The popup's own component goes on
// the root; the root starts hidden.

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Text;
class UIButtonClick;
struct Theme;

struct PopupFrameParts {
    Node& root;
    Image& background;
    RectTransform& frame;
    Text& title;
    UIButtonClick& close;
    RectTransform& body;
};

PopupFrameParts AddPopupFrame(Node& parent, std::string name, const Theme& theme, glm::vec2 size,
                              std::string title);
// A popup's sentence in cream on its body, placed from the body's top centre; it takes no taps.
Text& AddPopupSentence(Node& body, std::string name, const Theme& theme, glm::vec2 position, glm::vec2 size,
                       std::string text = {});

}  // namespace quorvane
