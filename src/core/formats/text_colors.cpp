/*
 * Builds the colour tags by putting the digits and the text into one shared pattern; the named
 * colours pass six fixed digits, without alpha.
 */
#include "core/formats/text_colors.h"

#include "engine/gfx/color.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

// The text goes in as it stands, so tags inside it stay tags and colours can be nested.
std::string Wrap(std::string_view text, std::string_view digits) {
    return fmt::format("<color=#{}>{}</color>", digits, text);
}

}  // namespace

std::string ToColor(std::string_view text, const Color& color) {
    // The packed value is read from its lowest byte up: 0x80FF0000 gives "0000FF80". Padding each
    // byte to two digits keeps the length at eight.
    const std::uint32_t rgba = color.ToRgba8();
    return Wrap(text, fmt::format("{:02X}{:02X}{:02X}{:02X}", rgba & 0xffu, rgba >> 8 & 0xffu,
                                  rgba >> 16 & 0xffu, rgba >> 24 & 0xffu));
}

std::string ToRedColor(std::string_view text) {
    return Wrap(text, "EA0003");
}
std::string ToGreenColor(std::string_view text) {
    return Wrap(text, "4CEA5D");
}
std::string ToBlueColor(std::string_view text) {
    return Wrap(text, "4DA6FF");
}
std::string ToYellowColor(std::string_view text) {
    return Wrap(text, "FFD93B");
}
std::string ToPurpleColor(std::string_view text) {
    return Wrap(text, "B84CFF");
}
std::string ToOrangeColor(std::string_view text) {
    return Wrap(text, "FFA500");
}
std::string ToCyanColor(std::string_view text) {
    return Wrap(text, "00FFFF");
}
std::string ToMagentaColor(std::string_view text) {
    return Wrap(text, "FF00FF");
}

}  // namespace quorvane
