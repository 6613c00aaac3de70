#pragma once
// Builds the fortune wheel popup of the battle's interface: a dimmed screen under the "Fortune Wheel"
// ribbon, a ring of sixteen slots round the Spin button, the fireworks, confetti and stars of both
// presentations, the list of winners and Continue. The popup starts hidden.

namespace quorvane {

class Node;
class UIFortuneWheelPopup;
struct Theme;

UIFortuneWheelPopup& BuildFortuneWheelPopup(Node& safe, const Theme& theme);

}  // namespace quorvane
