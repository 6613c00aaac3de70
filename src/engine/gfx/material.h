#pragma once
// Named properties that a picture hands to the sprite shader, as the views set them: a float or a vector
// per property, looked up by an id made from the name once. The shader reads "_DissolveProgress" (1 fully
// dissolved, 0 fully shown) and "_DissolveCenter" (x and y: where the picture appears first, 0..1 across
// it, y up); unknown properties are kept and ignored.

#include "engine/base/ordered_map.h"
#include "engine/gfx/draw_list.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

namespace quorvane {

using MaterialPropertyId = std::uint32_t;

class Material {
  public:
    // The same id for the same name in every run.
    static constexpr MaterialPropertyId PropertyToId(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name)
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
        return hash;
    }

    void SetFloat(MaterialPropertyId id, float value) { _values[id] = glm::vec4(value, 0, 0, 0); }
    void SetVector(MaterialPropertyId id, const glm::vec4& value) { _values[id] = value; }
    // 0 for a property never set.
    float GetFloat(MaterialPropertyId id) const;
    glm::vec4 GetVector(MaterialPropertyId id) const;

    // The shader's amounts with this material's dissolve on them.
    Effects ApplyTo(Effects effects) const;

  private:
    OrderedMap<MaterialPropertyId, glm::vec4> _values;
};

}  // namespace quorvane
