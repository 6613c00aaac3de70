/*
 * Converts colours between float channels, hex text and packed 32-bit values, and blends them.
 * Writing goes through ToByte, which clamps and rounds, so text and packed forms agree on each
 * channel.
 */
#include "engine/gfx/color.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A channel in 0..255, rounded to nearest so that a parsed colour writes back the same text.
std::uint32_t ToByte(float channel) {
    // Without the clamp, a channel above 1 would spill into its neighbour's bits in ToRgba8.
    const float clamped = channel < 0 ? 0 : channel > 1 ? 1 : channel;
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    // Alpha stays 1 when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and nine give four; "#ff8000" becomes 1, 128/255, 0.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const int high = HexDigit(hex[1 + i * 2]);
        const int low = HexDigit(hex[2 + i * 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Hex(std::string_view hex) {
    if (auto parsed = Parse(hex))
        return *parsed;
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "invalid colour literal '%.*s'\n", static_cast<int>(hex.size()), hex.data());
    std::abort();
}

std::string Color::ToHex() const {
    std::string text = fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
    // Alpha is left out when it rounds to 255, which Parse reads back as 1.
    if (ToByte(a) != 255)
        text += fmt::format("{:02x}", ToByte(a));
    return text;
}

std::uint32_t Color::ToRgba8() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

Color Lerp(const Color& from, const Color& to, float t) {
    // Values of t outside 0..1 give an end colour, not one beyond it.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace quorvane
