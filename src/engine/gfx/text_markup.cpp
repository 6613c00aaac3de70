#include "engine/gfx/text_markup.h"

#include <string>

namespace quorvane {
namespace {

// One codepoint from the front of the text; a malformed byte reads as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xe  ? 3
                 : (lead >> 3) == 0x1e ? 4
                                       : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xfffd;
    }
    char32_t codepoint = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            ++at;
            return 0xfffd;
        }
        codepoint = (codepoint << 6) | (byte(at + i) & 0x3f);
    }
    at += length;
    return codepoint;
}

// The length of a tag at the front of the text, or 0 when it is not one; the colour of an opening tag.
std::size_t ReadTag(std::string_view text, bool& closing, Color& color) {
    if (text.starts_with("</color>")) {
        closing = true;
        return 8;
    }
    if (!text.starts_with("<color="))
        return 0;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos)
        return 0;
    const std::string_view value = text.substr(7, end - 7);
    // The one colour name that texts use, for a price the player cannot pay.
    const auto parsed = value == "red" ? std::optional<Color>(Color::Hex("#f0484f")) : Color::Parse(value);
    if (!parsed)
        return 0;
    closing = false;
    color = *parsed;
    return end + 1;
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            bool closing = false;
            Color color;
            if (const std::size_t length = ReadTag(text.substr(at), closing, color)) {
                if (!closing)
                    colors.push_back(color);
                else if (colors.size() > 1)
                    colors.pop_back();
                at += length;
                continue;
            }
        }
        const char32_t codepoint = NextCodepoint(text, at);
        runs.push_back({codepoint, colors.back()});
    }
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        bool closing = false;
        Color color;
        if (text[at] == '<')
            if (const std::size_t length = ReadTag(text.substr(at), closing, color)) {
                at += length;
                continue;
            }
        plain += text[at++];
    }
    return plain;
}

}  // namespace quorvane
