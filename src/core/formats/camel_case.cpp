#include "core/formats/camel_case.h"

#include <algorithm>
#include <cctype>

namespace quorvane {
namespace {

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

std::string SeparateCamelCase(std::string_view input) {
    std::string text;
    text.reserve(input.size() + input.size() / 4);
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        // Not at a word boundary: the previous character is a word character too.
        if (i > 0 && c >= 'A' && c <= 'Z' && IsWordCharacter(input[i - 1]))
            text += ' ';
        text += c;
    }
    return text;
}

float CameraSizeForAspect(float aspect, const CameraAspectSizes& sizes) {
    float t = sizes.referenceAspect == sizes.minAspect
                  ? 0.0f
                  : (aspect - sizes.minAspect) / (sizes.referenceAspect - sizes.minAspect);
    t = std::clamp(t, 0.0f, 1.0f);
    return sizes.maxSize + t * (sizes.defaultSize - sizes.maxSize);
}

}  // namespace quorvane
