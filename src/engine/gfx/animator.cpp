#include "engine/gfx/animator.h"

#include <algorithm>

namespace quorvane {

Animator::Parameter& Animator::Slot(std::string_view name) {
    for (Parameter& parameter : _parameters)
        if (parameter.name == name)
            return parameter;
    return _parameters.emplace_back(Parameter{std::string(name), 0.0f});
}

float Animator::Value(std::string_view name) const {
    for (const Parameter& parameter : _parameters)
        if (parameter.name == name)
            return parameter.value;
    return 0.0f;
}

bool Animator::ConsumeTrigger(std::string_view name) {
    for (Parameter& parameter : _parameters)
        if (parameter.name == name) {
            const bool set = parameter.value != 0.0f;
            parameter.value = 0.0f;
            return set;
        }
    return false;
}

}  // namespace quorvane
