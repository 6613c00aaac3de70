// The draw list and colour functions the widget tests link against while the drawing library has no
// definitions of its own. Each half compiles to nothing once its source file exists, and is weak, so
// that real definitions take its place whenever they are linked. Delete this file when both exist.

#include "engine/gfx/color.h"
#include "engine/gfx/draw_list.h"

#include <cstdio>
#include <stdexcept>

namespace quorvane {

#if !__has_include("engine/gfx/color.cpp")

// Takes six or eight hex digits in either case, with or without a leading '#'; another length or a
// bad digit gives nullopt. "#ff8000" gives 1, 128/255, 0 and alpha 1.
[[gnu::weak]] std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 1 and stays there when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        for (char c : hex.substr(i * 2, 2)) {
            value *= 16;
            if (c >= '0' && c <= '9')
                value += c - '0';
            else if (c >= 'a' && c <= 'f')
                value += c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                value += c - 'A' + 10;
            else
                return std::nullopt;
        }
        channels[i] = value / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// For callers that have no fallback: what Parse turns down becomes an exception here.
[[gnu::weak]] Color Color::Hex(std::string_view hex) {
    if (auto color = Parse(hex))
        return *color;
    throw std::invalid_argument("not a colour");
}

[[gnu::weak]] std::string Color::ToHex() const {
    // Room for '#', eight digits and the closing zero.
    char text[10];
    const std::uint32_t v = ToRgba8();
    // Red is the lowest byte, so it is printed first. The result has all eight digits, alpha
    // included, and Parse can read it back.
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff,
                  v >> 24);
    return text;
}

[[gnu::weak]] std::uint32_t Color::ToRgba8() const {
    const auto byte = [](float f) {
        // Clamps before scaling, so a channel above 1 cannot spill into its neighbour's byte.
        // Adding 0.5 rounds to nearest: 0.5 becomes 128.
        return static_cast<std::uint32_t>((f < 0 ? 0 : f > 1 ? 1 : f) * 255.0f + 0.5f);
    };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

// t is not clamped, so values outside 0 to 1 run past the two colours.
[[gnu::weak]] Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

#endif

#if !__has_include("engine/gfx/draw_list.cpp")

[[gnu::weak]] void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _passes.clear();
    _clips.clear();
}

// The returned index is the one that batches carry from here until the next pass begins.
[[gnu::weak]] std::uint32_t DrawList::BeginPass(const DrawPass& pass) {
    _passes.push_back(pass);
    return static_cast<std::uint32_t>(_passes.size() - 1);
}

// The stack holds clips already cut by their parents, so its top alone is the area in force.
[[gnu::weak]] void DrawList::PushClip(const ClipRect& rect) {
    ClipRect clip = rect;
    if (!_clips.empty()) {
        clip.min = glm::max(clip.min, _clips.back().min);
        // Keeps a disjoint clip empty and not inverted: 150 to 200 inside 0 to 100 becomes 150 to
        // 150.
        clip.max = glm::max(clip.min, glm::min(clip.max, _clips.back().max));
    }
    _clips.push_back(clip);
}

[[gnu::weak]] void DrawList::PopClip() {
    if (!_clips.empty())
        _clips.pop_back();
}

// Must run before the caller appends its indices, because a new batch starts at the current end of
// the index list. The caller then has to append exactly indexCount of them. Equal texture, clip
// and pass extend the last batch, so two such quads make one batch of 12 indices.
[[gnu::weak]] DrawBatch& DrawList::BatchFor(TextureId texture, std::uint32_t indexCount) {
    std::optional<ClipRect> clip;
    if (!_clips.empty())
        clip = _clips.back();
    const std::uint32_t pass = _passes.empty() ? 0 : static_cast<std::uint32_t>(_passes.size() - 1);
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip ||
        _batches.back().pass != pass)
        _batches.push_back({texture, clip, static_cast<std::uint32_t>(_indices.size()), 0, pass});
    _batches.back().indexCount += indexCount;
    return _batches.back();
}

[[gnu::weak]] void DrawList::AddQuad(TextureId texture, const glm::vec2 (&corners)[4],
                                     const glm::vec2 (&uvs)[4], Color color, const Effects& effects) {
    BatchFor(texture, 6);
    // Taken before the vertices go in: with 8 already stored, the quad's indices are 8, 9, 10, 8,
    // 10, 11.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    // Each corner's place within the quad, whatever its uvs are. Corners must be given in this
    // order around the edge, as the two triangles share the diagonal from 0 to 2.
    const glm::vec2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        _vertices.push_back({corners[i], uvs[i], color.ToRgba8(),
                             glm::vec4(effects.flash, effects.saturation, effects.white, effects.dissolve),
                             local[i]});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(base + i);
}

[[gnu::weak]] void DrawList::AddQuad(TextureId texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin,
                                     glm::vec2 uvMax, Color color, const Effects& effects) {
    // Corner 0 gets uvMin and corner 2 uvMax, matching the order around the edge.
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    AddQuad(texture, corners, uvs, color, effects);
}

// Indices count from the start of the given vertices and are shifted by what the list already
// holds. The vertices are copied as they are, with their own colours and effects.
[[gnu::weak]] void DrawList::AddTriangles(TextureId texture, const std::vector<Vertex>& vertices,
                                          const std::vector<std::uint32_t>& indices) {
    BatchFor(texture, static_cast<std::uint32_t>(indices.size()));
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices)
        _indices.push_back(base + i);
}

#endif

}  // namespace quorvane
