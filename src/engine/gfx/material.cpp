/*
 * Keeps each property as a four-component vector, a float being its x, and copies the dissolve
 * properties onto a drawable's effects.
 */
#include "engine/gfx/material.h"

namespace quorvane {
namespace {

constexpr MaterialPropertyId kDissolveProgress = Material::PropertyToId("_DissolveProgress");
constexpr MaterialPropertyId kDissolveCenter = Material::PropertyToId("_DissolveCenter");

}  // namespace

float Material::GetFloat(MaterialPropertyId id) const {
    const auto found = _values.find(id);
    return found == _values.end() ? 0.0f : found->second.x;
}

glm::vec4 Material::GetVector(MaterialPropertyId id) const {
    const auto found = _values.find(id);
    return found == _values.end() ? glm::vec4(0.0f) : found->second;
}

// The dissolve amount is always overwritten, with 0 when it was never set, while the centre passed
// in survives unless this material has its own.
Effects Material::ApplyTo(Effects effects) const {
    effects.dissolve = GetFloat(kDissolveProgress);
    if (_values.contains(kDissolveCenter)) {
        const glm::vec4 center = GetVector(kDissolveCenter);
        effects.dissolveCenter = {center.x, center.y};
    }
    return effects;
}

}  // namespace quorvane
