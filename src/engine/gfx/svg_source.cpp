/*
 * Works on SVG as plain text, without an XML parser: one part reads the viewBox, another parses
 * colour swaps and writes them into the source. The swaps go in before rasterising, while
 * Premultiply runs on the pixels that come out. Both parsers return nullopt for bad input and
 * leave the reporting to the caller.
 */
#include "engine/gfx/svg_source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace quorvane {
namespace {

bool IsHexColor(std::string_view text) {
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(c) != 0; });
}

// Keeps the length, so ApplyColorSwaps can use one index for both the original and its lower-case
// copy.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

glm::vec2 ViewBox::Pivot() const {
    if (origin.x == 0.0f && origin.y == 0.0f)
        return {0.5f, 0.5f};
    // An origin of -112, -200 with size 224 by 224 gives 0.5 and 24/224, about 0.107; y flips
    // because SVG counts downwards.
    return {-origin.x / size.x, (origin.y + size.y) / size.y};
}

std::optional<ViewBox> ParseViewBox(std::string_view svg) {
    const std::size_t key = svg.find("viewBox=\"");
    if (key == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = key + 9, end = svg.find('"', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string values(svg.substr(start, end - start));
    // strtof skips blanks but stops at a comma, so both separators become blanks.
    std::replace(values.begin(), values.end(), ',', ' ');
    float numbers[4];
    const char* cursor = values.c_str();
    for (float& number : numbers) {
        char* next = nullptr;
        number = std::strtof(cursor, &next);
        if (next == cursor)
            return std::nullopt;
        cursor = next;
    }
    // Pivot divides by both sizes, so neither may be zero.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return ViewBox{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

std::optional<ColorSwaps> ParseColorSwaps(std::string_view text) {
    ColorSwaps swaps;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::string_view from = pair.substr(0, equals), to = pair.substr(equals + 1);
        if (!from.empty() && from[0] == '#')
            from.remove_prefix(1);
        if (!to.empty() && to[0] == '#')
            to.remove_prefix(1);
        if (!IsHexColor(from) || !IsHexColor(to))
            return std::nullopt;
        swaps.emplace_back(Lower(from), Lower(to));
        // Empty text gives no swaps and a trailing '&' is accepted, but an empty pair between two
        // others is an error.
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    }
    return swaps;
}

std::string ApplyColorSwaps(std::string svg, const ColorSwaps& swaps) {
    if (swaps.empty())
        return svg;
    // Swaps apply to the original colours all at once, so "a=b&b=a" exchanges them.
    std::string lower = Lower(svg);
    std::string result;
    result.reserve(svg.size());
    for (std::size_t i = 0; i < svg.size(); ++i) {
        if (svg[i] == '#' && i + 7 <= svg.size()) {
            const std::string_view candidate(lower.data() + i + 1, 6);
            auto swap =
                std::find_if(swaps.begin(), swaps.end(), [&](const auto& s) { return s.first == candidate; });
            // A seventh hex digit means a longer colour such as #3d9bffcc, which is left alone.
            if (swap != swaps.end() &&
                (i + 7 == svg.size() || !std::isxdigit(static_cast<unsigned char>(svg[i + 7])))) {
                result += '#';
                result += swap->second;
                i += 6;
                continue;
            }
        }
        result += svg[i];
    }
    return result;
}

void Premultiply(Bitmap& image) {
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100. A second pass would darken
    // translucent pixels again.
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * a + 127) / 255);
    }
}

}  // namespace quorvane
