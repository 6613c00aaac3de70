#include "engine/gfx/drawable.h"

#include "engine/scene/node.h"

namespace quorvane {
namespace {

// Only relative order matters, and creation order is the same in every run of the same inputs.
std::uint64_t nextCreationIndex = 0;

}  // namespace

Drawable::Drawable() : _creationIndex(nextCreationIndex++) {}

Affine2 Drawable::PlaneTransform() const {
    const glm::mat4& m = GetNode().WorldMatrix();
    return {{m[3].x, m[3].z}, {m[0].x, m[0].z}, {m[2].x, m[2].z}};
}

}  // namespace quorvane
