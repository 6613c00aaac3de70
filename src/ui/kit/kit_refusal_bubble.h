#pragma once
// The bubble above a button that tells why it cannot act now, as "Not enough resources". The button
// shows it on a refused click; the bubble hides itself again.

#include "ui/kit/theme.h"

#include <string>

namespace quorvane {

class UIButtonClick;
class UIButtonMessage;

namespace kit {

// Over the button's top edge, wider than most buttons so that a short sentence fits on one line.
UIButtonMessage& AddRefusalBubble(UIButtonClick& button, const Theme& theme, std::string message);

}  // namespace kit
}  // namespace quorvane
