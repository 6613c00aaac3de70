#pragma once
// Colours as linear floats, written in content as "#rrggbb" or "#rrggbbaa".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> Parse(std::string_view hex);
    // For literals known to be valid, such as the palette; an invalid one is a programming error.
    static Color Hex(std::string_view hex);
    std::string ToHex() const;
    std::uint32_t ToRgba8() const;  // r in the lowest byte
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Clear() { return {1, 1, 1, 0}; }
};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace quorvane
