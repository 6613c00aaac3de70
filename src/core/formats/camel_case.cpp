#include "core/formats/camel_case.h"

#include <algorithm>
#include <regex>

namespace quorvane {

std::string SeparateCamelCase(std::string_view input) {
    // A capital with a word character before it: not at a word boundary.
    static const std::regex kInnerCapital(R"((\B[A-Z]))");
    return std::regex_replace(std::string(input), kInnerCapital, " $1");
}

float CameraSizeForAspect(float aspect, const CameraAspectSizes& sizes) {
    float t = sizes.referenceAspect == sizes.minAspect
                  ? 0.0f
                  : (aspect - sizes.minAspect) / (sizes.referenceAspect - sizes.minAspect);
    t = std::clamp(t, 0.0f, 1.0f);
    return sizes.maxSize + t * (sizes.defaultSize - sizes.maxSize);
}

}  // namespace quorvane
