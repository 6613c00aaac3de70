/*
 * Converts between raw bytes and Base64 text, both ways through a 24-bit chunk that holds three
 * bytes or four 6-bit symbols. Decoding looks symbols up in a reverse table built at compile time
 * from the same alphabet that encoding indexes. It first drops line breaks, then checks quartet by
 * quartet and gives up at the first bad symbol.
 */
#include "tools/stage_generation/image_base64.h"

#include <array>

namespace quorvane {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character's byte value to its 6-bit number, with -1 for characters outside the alphabet.
// '=' is also -1, so the decoder must test for padding before it looks a symbol up.
constexpr std::array<int, 256> DecodingTable() {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}

}  // namespace

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero bits. The single byte 0x4D gives chunk 0x4D0000, whose top
        // symbols are 19 and 16, so the text is "TQ==".
        const std::uint32_t chunk = (std::uint32_t{bytes[i]} << 16) |
                                    (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0);
        text += kAlphabet[(chunk >> 18) & 63];
        text += kAlphabet[(chunk >> 12) & 63];
        text += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[chunk & 63] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    static constexpr std::array<int, 256> table = DecodingTable();
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text)
        if (c != '\n' && c != '\r')
            symbols += c;
    // Checked after line breaks are gone, so wrapped text passes. Empty text passes too and yields
    // an empty vector, not none.
    if (symbols.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool last = i + 4 == symbols.size();
        int padding = 0;
        std::uint32_t chunk = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = symbols[i + j];
            if (c == '=') {
                // Only the last two places of the last quartet may be padding, and nothing follows it.
                if (!last || j < 2)
                    return std::nullopt;
                ++padding;
                // Padding still shifts the chunk, so the real bytes end up in the same bit
                // positions as in a full quartet.
                chunk <<= 6;
                continue;
            }
            const int value = table[static_cast<unsigned char>(c)];
            // A symbol after padding, as in "TQ=A", is refused here.
            if (value < 0 || padding > 0)
                return std::nullopt;
            chunk = (chunk << 6) | static_cast<std::uint32_t>(value);
        }
        // Each '=' takes one byte off the three: "TQ==" yields only 0x4D.
        bytes.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1)
            bytes.push_back(static_cast<std::uint8_t>(chunk));
    }
    return bytes;
}

}  // namespace quorvane
