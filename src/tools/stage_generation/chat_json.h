#pragma once
// The JSON pieces that the chat and image clients share: escaping a string for a request body, writing a
// number as JSON does, reading a string member of an answer, and cutting the JSON object out of a model's
// answer (AIResponseJsonExtractor).

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The text between the quotes of a JSON string: backslash, double quote and every control character are
// escaped (\n, \r, \t, \b, \f, else \u00XX); other UTF-8 passes as it is, and a byte that is not UTF-8
// becomes U+FFFD, so the body is always valid JSON.
std::string EscapeJsonString(std::string_view value);

// A string member of an object; none when it is absent or null. A member of another type throws.
std::optional<std::string> OptionalString(const nlohmann::json& object, const char* name);

// The shortest text that reads back as the same float, with a point whatever the locale ("0.7").
std::string FormatJsonNumber(float value);

class AIResponseJsonExtractor {
  public:
    // From the first "{" through the last "}", whatever stands around them; none, logged, when there is no
    // such pair. The cut is not checked to be valid JSON.
    static std::optional<std::string> ExtractJson(std::string_view content);
};

// The text with every occurrence of the secret replaced, for a line that may hold an echo of it: as it
// is, JSON-escaped, percent-encoded or in Base64.
std::string RedactSecret(std::string text, std::string_view secret);

// How much of an answer a log line keeps: enough to tell what went wrong, not a whole page.
inline constexpr std::size_t kLoggedAnswerBytes = 2000;
// A failure's text for the log: the secret masked in every form, then cut to kLoggedAnswerBytes and
// followed by the whole length.
std::string LoggedAnswerText(std::string text, std::string_view secret);

}  // namespace quorvane
