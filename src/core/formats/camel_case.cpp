#include "core/formats/camel_case.h"

#include <algorithm>
#include <cctype>

namespace quorvane {

namespace {

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

// The pattern "(\B[A-Z])" replaced by " $1": a space before every capital that has a word character
// before it, that is, one not at a word boundary. Written out: the standard regular expressions are slow,
// and the sanitizer build's compiler warns falsely inside them.
std::string SeparateCamelCase(std::string_view input) {
    std::string output;
    output.reserve(input.size() + input.size() / 2);
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (c >= 'A' && c <= 'Z' && i > 0 && IsWordCharacter(input[i - 1]))
            output += ' ';
        output += c;
    }
    return output;
}

float CameraSizeForAspect(float aspect, const CameraAspectSizes& sizes) {
    float t = sizes.referenceAspect == sizes.minAspect
                  ? 0.0f
                  : (aspect - sizes.minAspect) / (sizes.referenceAspect - sizes.minAspect);
    t = std::clamp(t, 0.0f, 1.0f);
    return sizes.maxSize + t * (sizes.defaultSize - sizes.maxSize);
}

}  // namespace quorvane
