#pragma once
// Pictures: SVG files of the content rasterised at the screen's density and packed into atlases.
//
// A sprite is named by its path under content/art without the extension ("icons/coin"). A variant swaps
// colours in the SVG text before rasterising: "parts/body-tunic?3d9bff=f0484f" is the tunic in red, and
// "&" joins several swaps.

#include "engine/gfx/draw_list.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace quorvane {

struct SpriteFrame {
    TextureId texture = 0;
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};  // uvMin is the bottom-left of the picture
    glm::vec2 size{1.0f};                // in the SVG's own units (its viewBox)
    glm::vec2 pivot{0.5f};               // 0..1 from the bottom-left; from the viewBox origin for content art
    glm::vec4 border{0.0f};              // nine-slice insets in SVG units: left, bottom, right, top
    // Where the picture has ink, 0..1 from the bottom-left (min x, min y, max x, max y): a whole sprite
    // draws only this part, sparing the fill of its empty margins. The whole box until rasterised.
    glm::vec4 ink{0.0f, 0.0f, 1.0f, 1.0f};
    bool IsValid() const { return texture != 0; }
};

class SpriteLibrary {
  public:
    virtual ~SpriteLibrary() = default;
    // An invalid frame, and one logged error per name, when the picture does not exist.
    virtual SpriteFrame Get(std::string_view name) = 0;
    virtual bool Exists(std::string_view name) const = 0;
};

}  // namespace quorvane
