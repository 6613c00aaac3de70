#pragma once
// Wraps a text in a colour tag of the text widgets' markup: "<color=#EA0003>5</color>".

#include <string>
#include <string_view>

namespace quorvane {

struct Color;

// The colour as eight upper-case digits, alpha last.
std::string ToColor(std::string_view text, const Color& color);
std::string ToRedColor(std::string_view text);
std::string ToGreenColor(std::string_view text);
std::string ToBlueColor(std::string_view text);
std::string ToYellowColor(std::string_view text);
std::string ToPurpleColor(std::string_view text);
std::string ToOrangeColor(std::string_view text);
std::string ToCyanColor(std::string_view text);
std::string ToMagentaColor(std::string_view text);

}  // namespace quorvane
