#pragma once
// Text as the layout sees it: UTF-8 decoded into codepoints, each with the colour its tags give it.
// <color=#rrggbb>, <color=#rrggbbaa> and <color=red> nest and </color> closes the innermost; any other '<'
// is text.

#include "engine/gfx/color.h"

#include <string_view>
#include <vector>

namespace quorvane {

struct TextRun {
    char32_t codepoint;
    Color color;
};

std::vector<TextRun> ParseMarkup(std::string_view text, Color baseColor);

// The text without its tags, as scripts and tests read it.
std::string StripMarkup(std::string_view text);

}  // namespace quorvane
