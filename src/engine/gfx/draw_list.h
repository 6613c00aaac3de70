#pragma once
// What a frame draws, as batches of textured quads in order.
//
// Scenes, sprites, texts and widgets write into a DrawList; the renderer only reads it, so everything up
// to the list runs headless and the list itself can be inspected by tests. Consecutive quads that share a
// texture, a clip rectangle and a pass are merged into one batch.

#include "engine/gfx/color.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

using TextureId = std::uint32_t;  // 0 is a plain white texel

// Per-vertex material amounts of the sprite shader: a unit flashing when hit, greyed out, whitened or
// dissolving.
struct Effects {
    float flash = 0;
    float saturation = 1;
    float white = 0;
    float dissolve = 0;
    glm::vec2 dissolveCenter{0.5f, 0.5f};
    bool operator==(const Effects&) const = default;
};

struct Vertex {
    glm::vec2 position;  // in the pass's space: world units, or canvas pixels for interfaces
    glm::vec2 uv;
    std::uint32_t color;
    glm::vec4 effects;  // flash, saturation, white, dissolve
    glm::vec2 local;    // from the dissolve centre, 1 at the quad's farthest corner: see DissolveLocal
};

// Where a point 0..1 across a quad lies for the dissolve: relative to the centre, scaled so that the
// corner farthest from it is at distance 1, wherever the centre is.
inline glm::vec2 DissolveLocal(glm::vec2 across, glm::vec2 center) {
    const glm::vec2 reach = glm::max(center, glm::vec2(1.0f) - center);
    const float farthest = std::max(1e-6f, std::sqrt(reach.x * reach.x + reach.y * reach.y));
    return (across - center) / farthest;
}

struct ClipRect {
    glm::vec2 min, max;  // in the pass's space
    bool operator==(const ClipRect&) const = default;
};

struct DrawBatch {
    TextureId texture = 0;
    std::optional<ClipRect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t pass = 0;
};

// One projection over part of the list: the world camera, then the interface canvas.
struct DrawPass {
    glm::mat4 projection{1.0f};
    Color clearColor = Color::Clear();  // alpha 0: keep what is there
};

class DrawList {
  public:
    void Clear();

    std::uint32_t BeginPass(const DrawPass& pass);
    void PushClip(const ClipRect& rect);  // intersected with the one in force
    void PopClip();

    // Corners in order: bottom-left, bottom-right, top-right, top-left; uv likewise from uvMin to uvMax.
    void AddQuad(TextureId texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                 Color color, const Effects& effects = {});
    void AddQuad(TextureId texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color color,
                 const Effects& effects = {});
    // A solid strip of triangles through the points, for lines, trails and splines.
    void AddTriangles(TextureId texture, const std::vector<Vertex>& vertices,
                      const std::vector<std::uint32_t>& indices);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }
    const std::vector<DrawPass>& Passes() const { return _passes; }
    std::size_t QuadCount() const { return _indices.size() / 6; }

  private:
    DrawBatch& BatchFor(TextureId texture, std::uint32_t indexCount);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    std::vector<DrawPass> _passes;
    std::vector<ClipRect> _clips;
};

}  // namespace quorvane
