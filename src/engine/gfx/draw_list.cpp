/*
 * Gathers geometry into shared vertex and index arrays and cuts the indices into batches. Each add
 * call appends its vertices, lets BatchFor extend or open a batch, and then appends its indices.
 * BeginPass and the clip stack set the state that later batches record, so they must be called
 * before the geometry they apply to.
 */
#include "engine/gfx/draw_list.h"

#include <algorithm>

namespace quorvane {
namespace {

glm::vec4 Packed(const Effects& effects) {
    return {effects.flash, effects.saturation, effects.white, effects.dissolve};
}

// Clips that do not meet intersect to a rectangle with max below min, which counts as empty here.
bool IsEmpty(const ClipRect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _passes.clear();
    _clips.clear();
}

std::uint32_t DrawList::BeginPass(const DrawPass& pass) {
    _passes.push_back(pass);
    // A clip belongs to the space of the pass that pushed it.
    _clips.clear();
    return static_cast<std::uint32_t>(_passes.size() - 1);
}

void DrawList::PushClip(const ClipRect& rect) {
    ClipRect clip = rect;
    if (!_clips.empty()) {
        // Intersecting on push means the top of the stack is the whole clip in force: x 0..10,
        // then 5..20, leaves 5..10.
        clip.min = glm::max(clip.min, _clips.back().min);
        clip.max = glm::min(clip.max, _clips.back().max);
    }
    _clips.push_back(clip);
}

void DrawList::PopClip() {
    // BeginPass may already have dropped the clip that this call was meant for.
    if (!_clips.empty())
        _clips.pop_back();
}

// Call this before appending the indices: a new batch starts at the current end of _indices, and
// indexCount announces what the caller then adds.
DrawBatch& DrawList::BatchFor(TextureId texture, std::uint32_t indexCount) {
    const std::uint32_t pass = _passes.empty() ? 0 : static_cast<std::uint32_t>(_passes.size() - 1);
    std::optional<ClipRect> clip;
    if (!_clips.empty())
        clip = _clips.back();
    if (!_batches.empty()) {
        DrawBatch& last = _batches.back();
        // Only the last batch may grow, since joining an earlier one would change the drawing
        // order. Effects and colour are stored per vertex and do not split batches.
        if (last.texture == texture && last.pass == pass && last.clip == clip) {
            last.indexCount += indexCount;
            return last;
        }
    }
    DrawBatch& batch = _batches.emplace_back();
    batch.texture = texture;
    batch.clip = clip;
    batch.pass = pass;
    batch.firstIndex = static_cast<std::uint32_t>(_indices.size());
    batch.indexCount = indexCount;
    return batch;
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                       Color color, const Effects& effects) {
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    AddQuad(texture, corners, uvs, color, effects);
}

void DrawList::AddQuad(TextureId texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                       Color color, const Effects& effects) {
    // Invisible quads are dropped before BatchFor, so they neither open a batch nor break up a
    // run.
    if (color.a <= 0.0f || effects.dissolve >= 1.0f)
        return;
    if (!_clips.empty() && IsEmpty(_clips.back()))
        return;
    static constexpr glm::vec2 locals[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::uint32_t first = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t rgba = color.ToRgba8();
    const glm::vec4 packed = Packed(effects);
    for (int i = 0; i < 4; ++i)
        _vertices.push_back(
            {corners[i], uvs[i], rgba, packed, DissolveLocal(locals[i], effects.dissolveCenter)});
    BatchFor(texture, 6);
    // Two triangles that share the diagonal from bottom-left to top-right.
    for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(first + index);
}

void DrawList::AddTriangles(TextureId texture, const std::vector<Vertex>& vertices,
                            const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty())
        return;
    if (!_clips.empty() && IsEmpty(_clips.back()))
        return;
    const std::uint32_t first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    BatchFor(texture, static_cast<std::uint32_t>(indices.size()));
    // The caller's indices count from its own first vertex and are shifted to where its vertices
    // landed.
    for (std::uint32_t index : indices)
        _indices.push_back(first + index);
}

}  // namespace quorvane
