#pragma once
// A text that a list fills in: a heading or a line whose words come from the one who builds it.

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

#include <string>

namespace quorvane {

class UITextLabel : public Component {
  public:
    explicit UITextLabel(Text& text) : _text(text) {}

    void Construct(const std::string& title) { _text.SetText(title); }

  private:
    Text& _text;
};

}  // namespace quorvane
