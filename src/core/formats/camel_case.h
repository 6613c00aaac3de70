#pragma once
// Small text and screen helpers of the interface.

#include <string>
#include <string_view>

namespace quorvane {

// A blank before every capital that does not start a word: "AddStatModifier" is "Add Stat Modifier".
std::string SeparateCamelCase(std::string_view input);

// The battle camera's half height for a screen's aspect (width / height): the reference size at 9:16 and
// wider, growing linearly to the largest size at the narrowest aspect, so a tall phone still sees the field.
struct CameraAspectSizes {
    float defaultSize = 12;
    float maxSize = 13;
    float referenceAspect = 0.5625f;
    float minAspect = 0.4865f;
};
float CameraSizeForAspect(float aspect, const CameraAspectSizes& sizes = {});

}  // namespace quorvane
