/*
 * Escapes and formats values for hand-written JSON requests, reads and cuts JSON out of answers,
 * and masks secrets in text meant for the log. EscapeJsonString relies on Utf8SequenceLength to
 * tell which bytes may pass unchanged. LoggedAnswerText has RedactSecret replace each spelling of
 * the secret that FormsOf lists, and only then shortens the text.
 */
#include "tools/stage_generation/chat_json.h"

#include "engine/base/log.h"
#include "tools/stage_generation/image_base64.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace quorvane {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The bound is tested before the byte is read, so a sequence cut off by the end of the text
    // counts as malformed.
    const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; they
    // fall through to the final 0, as do stray continuation bytes and 0xF5 upwards.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(at + 1) || !continuation(at + 2))
            return 0;
        const std::uint8_t second = byte(at + 1);
        if (lead == 0xE0 && second < 0xA0)
            return 0;  // overlong
        // For example ED A0 80 would decode to U+D800, which UTF-8 does not allow.
        if (lead == 0xED && second >= 0xA0)
            return 0;  // a surrogate half
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(at + 1) || !continuation(at + 2) || !continuation(at + 3))
            return 0;
        const std::uint8_t second = byte(at + 1);
        if (lead == 0xF0 && second < 0x90)
            return 0;  // overlong
        if (lead == 0xF4 && second >= 0x90)
            return 0;  // past U+10FFFF
        return 4;
    }
    return 0;
}

}  // namespace

std::string EscapeJsonString(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size() + value.size() / 8);
    for (std::size_t i = 0; i < value.size();) {
        const auto c = static_cast<std::uint8_t>(value[i]);
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '"':
                escaped += "\\\"";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\b':
                escaped += "\\b";
                break;
            case '\f':
                escaped += "\\f";
                break;
            default:
                if (c < 0x20) {
                    escaped += fmt::format("\\u{:04x}", c);
                    break;
                }
                // A whole sequence is copied at once, and the continue skips the single step at
                // the loop's end, since i has already moved by its length.
                if (const std::size_t length = Utf8SequenceLength(value, i); length > 0) {
                    escaped.append(value.substr(i, length));
                    i += length;
                    continue;
                }
                escaped += "\\ufffd";
        }
        ++i;
    }
    return escaped;
}

std::optional<std::string> OptionalString(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null())
        return std::nullopt;
    return member->get<std::string>();
}

// Formatting the float itself, not a double made from it, gives 0.7 instead of 0.699999988. NaN
// and infinity have no JSON spelling, so the value must be finite.
std::string FormatJsonNumber(float value) {
    return fmt::format("{}", value);
}

// In `Sure: {"a":1}.` first is 6 and last is 12, so 7 characters are kept. Comparing the two
// positions also turns away text whose last closing brace stands before its first opening one.
std::optional<std::string> AIResponseJsonExtractor::ExtractJson(std::string_view content) {
    const std::size_t first = content.find('{');
    const std::size_t last = content.rfind('}');
    if (first == std::string_view::npos || last == std::string_view::npos || first >= last) {
        log::Error("Could not find valid JSON in AI response");
        return std::nullopt;
    }
    return std::string(content.substr(first, last - first + 1));
}

namespace {

// The ways an answer may echo a secret: as it is, inside a JSON string (also with its slashes escaped),
// percent-encoded in an address, and in Base64 as in a Basic authorisation.
std::vector<std::string> FormsOf(std::string_view secret) {
    std::string escaped = EscapeJsonString(secret), slashes;
    for (const char c : escaped)
        slashes += c == '/' ? std::string("\\/") : std::string(1, c);
    std::string upper, lower;
    // Both cases of the hex digits are built, since either is valid in percent-encoding: "a/b"
    // gives "a%2Fb" and "a%2fb". The cast to unsigned char matters because std::isalnum is
    // undefined for negative values.
    for (const char c : secret) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            upper += c;
            lower += c;
        } else {
            upper += fmt::format("%{:02X}", byte);
            lower += fmt::format("%{:02x}", byte);
        }
    }
    const std::string base64 = EncodeBase64(std::vector<std::uint8_t>(secret.begin(), secret.end()));
    std::string unpadded = base64, urlSafe;
    while (unpadded.ends_with('='))
        unpadded.pop_back();  // an echo may come without its padding
    // The URL-safe alphabet differs from plain Base64 only in these two characters.
    for (const char c : unpadded)
        urlSafe += c == '+' ? '-' : c == '/' ? '_' : c;
    std::vector<std::string> forms = {
        std::string(secret), escaped, slashes, upper, lower, base64, unpadded, urlSafe};
    // The longest first, so that no shorter form leaves a piece of a longer one behind.
    std::sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

}  // namespace

std::string RedactSecret(std::string text, std::string_view secret) {
    // An empty pattern is found at every position, so without this return the loop would go on
    // inserting masks without end.
    if (secret.empty())
        return text;
    // The search resumes 3 characters on, just past the inserted mask, so it does not match within
    // its own replacement.
    for (const std::string& form : FormsOf(secret))
        for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 3))
            text.replace(at, form.size(), "***");
    return text;
}

std::string LoggedAnswerText(std::string text, std::string_view secret) {
    // Masked before it is cut, so that a cut never leaves half a key to be read.
    text = RedactSecret(std::move(text), secret);
    if (text.size() <= kLoggedAnswerBytes)
        return text;
    // text[cut] is the first byte dropped; while it is a continuation byte the cut moves back to
    // the start of its character. With a three-byte character at 1999 to 2001, the cut goes from
    // 2000 to 1999. The length reported is that of the masked text.
    std::size_t cut = kLoggedAnswerBytes;
    while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 sequence
    return fmt::format("{}... ({} bytes in all)", std::string_view(text).substr(0, cut), text.size());
}

}  // namespace quorvane
