/*
 * Turns a sprite into textured quads and triangles in the canvas draw list. Shapes are worked out
 * in the rectangle's local units, and each point goes through LocalToCanvas as it is written.
 * Frame looks the sprite up on first use and keeps the result until SetSprite replaces it;
 * DrawShape then chooses between the sliced, whole, linear and radial ways of drawing.
 */
#include "engine/widgets/image.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/material.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

void AddLocalQuad(CanvasDrawContext& context, const RectTransform& rect, Rect area, TextureId texture,
                  Rect uv, Color color, const Effects& effects) {
    const glm::vec2 corners[4] = {rect.LocalToCanvas(area.min), rect.LocalToCanvas({area.max.x, area.min.y}),
                                  rect.LocalToCanvas(area.max), rect.LocalToCanvas({area.min.x, area.max.y})};
    context.list.AddQuad(texture, corners, uv.min, uv.max, color, effects);
}

void Image::SetSprite(std::string name) {
    // Setting the same name again keeps the resolved frame. The flag matters because a frame given
    // directly clears the name: asking for no sprite would then match and leave that frame
    // showing.
    if (name == _sprite && !_frameGiven)
        return;
    _sprite = std::move(name);
    _frame.reset();
    _frameGiven = false;
}

void Image::SetSprite(const SpriteFrame& frame) {
    _sprite.clear();
    _frame = frame;
    _frameGiven = true;
}

void Image::SetFill(FillMethod method, float amount) {
    _type = ImageType::Filled;
    _fillMethod = method;
    SetFillAmount(amount);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

const SpriteFrame& Image::Frame(SpriteLibrary* sprites) {
    static const SpriteFrame kPlain;
    // Without a library nothing is stored, so a later call that has one can still resolve the
    // name. The returned reference lasts until the sprite is changed.
    if (!_frame && !_sprite.empty() && sprites != nullptr)
        _frame = sprites->Get(_sprite);
    return _frame ? *_frame : kPlain;
}

std::optional<glm::vec2> Image::PreferredSize(float) {
    const SpriteFrame& frame = Frame(GetScene().Service<SpriteLibrary>());
    if (!frame.IsValid())
        return std::nullopt;
    return frame.size;
}

void Image::Draw(CanvasDrawContext& context, const RectTransform& rect) {
    Color color = _color;
    color.a *= context.alpha;
    DrawShape(context, rect, rect.LocalRect(), color);
}

void Image::DrawShape(CanvasDrawContext& context, const RectTransform& rect, Rect area, Color color) {
    const SpriteFrame& frame = Frame(context.sprites);
    const Rect uv{frame.uvMin, frame.uvMax};
    if (_type == ImageType::Sliced && frame.border != glm::vec4(0.0f)) {
        DrawSliced(context, rect, area, color, frame);
        return;
    }
    // The smaller ratio makes the whole picture fit: 200 by 100 in a 100 by 100 area gives
    // min(0.5, 1) = 0.5, so 100 by 50, centred. Fills below then measure along this smaller area.
    if (_preserveAspect && frame.IsValid() && frame.size.x > 0 && frame.size.y > 0) {
        const glm::vec2 size = area.Size();
        const float fit = std::min(size.x / frame.size.x, size.y / frame.size.y);
        const glm::vec2 shown = frame.size * fit, center = area.Center();
        area = {center - shown * 0.5f, center + shown * 0.5f};
    }
    // A completely filled picture is drawn here as well and so gets the material, which partial
    // fills do not.
    if (_type != ImageType::Filled || _fillAmount >= 1.0f) {
        AddLocalQuad(context, rect, area, frame.texture, uv, color,
                     _material != nullptr ? _material->ApplyTo({}) : Effects{});
        return;
    }
    if (_fillAmount <= 0.0f)
        return;
    if (_fillMethod == FillMethod::Radial) {
        DrawRadial(context, rect, area, color, frame);
        return;
    }
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Area and texture are cut by the same fraction, so the picture is uncovered, not squeezed. At
    // 0.25 a bar from 0 to 200 draws 0 to 50 with the first quarter of the texture, or 150 to 200
    // with the last quarter when filling from the end.
    Rect part = area, partUv = uv;
    if (_fillFromEnd) {
        part.min[axis] = area.max[axis] - (area.max[axis] - area.min[axis]) * _fillAmount;
        partUv.min[axis] = uv.max[axis] - (uv.max[axis] - uv.min[axis]) * _fillAmount;
    } else {
        part.max[axis] = area.min[axis] + (area.max[axis] - area.min[axis]) * _fillAmount;
        partUv.max[axis] = uv.min[axis] + (uv.max[axis] - uv.min[axis]) * _fillAmount;
    }
    AddLocalQuad(context, rect, part, frame.texture, partUv, color);
}

void Image::DrawSliced(CanvasDrawContext& context, const RectTransform& rect, Rect area, Color color,
                       const SpriteFrame& frame) {
    // Insets: left, bottom, right, top, in the picture's units, which are canvas units.
    const float insetScale = 1.0f / std::max(_pixelsPerUnitMultiplier, 1e-3f);
    glm::vec2 low = glm::vec2(frame.border.x, frame.border.y) * insetScale;
    glm::vec2 high = glm::vec2(frame.border.z, frame.border.w) * insetScale;
    const glm::vec2 size = area.Size();
    // Each axis shrinks by itself: insets of 30 and 30 in a width of 40 are scaled by 40/60 to 20
    // and 20, which leaves no middle.
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = low[axis] + high[axis];
        if (sum > size[axis] && sum > 0) {
            low[axis] *= size[axis] / sum;
            high[axis] *= size[axis] / sum;
        }
    }
    const glm::vec2 uvSpan = frame.uvMax - frame.uvMin;
    const glm::vec2 pictureSize = glm::max(frame.size, glm::vec2(1e-6f));
    const float xs[4] = {area.min.x, area.min.x + low.x, area.max.x - high.x, area.max.x};
    const float ys[4] = {area.min.y, area.min.y + low.y, area.max.y - high.y, area.max.y};
    // Texture cuts use the unscaled border, so a corner shows all of its art however small it is
    // drawn. A border of 20 in a picture 100 wide cuts at a fifth of the texture span.
    const float us[4] = {frame.uvMin.x, frame.uvMin.x + frame.border.x / pictureSize.x * uvSpan.x,
                         frame.uvMax.x - frame.border.z / pictureSize.x * uvSpan.x, frame.uvMax.x};
    const float vs[4] = {frame.uvMin.y, frame.uvMin.y + frame.border.y / pictureSize.y * uvSpan.y,
                         frame.uvMax.y - frame.border.w / pictureSize.y * uvSpan.y, frame.uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Columns or rows with no extent are skipped, such as the middle when the insets meet.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row])
                continue;
            AddLocalQuad(context, rect, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, frame.texture,
                         {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
        }
}

void Image::DrawRadial(CanvasDrawContext& context, const RectTransform& rect, Rect area, Color color,
                       const SpriteFrame& frame) {
    // A fan from the centre to the rectangle's edge, through every corner the swept angle passes.
    const glm::vec2 center = area.Center(), half = area.Size() * 0.5f;
    const float pi = std::numbers::pi_v<float>;
    const float direction = _fillFromEnd ? 1.0f : -1.0f;  // clockwise turns to smaller angles
    const float start = pi * 0.5f, sweep = 2.0f * pi * _fillAmount;
    std::vector<float> angles{start};
    const float cornerAngle = std::atan2(half.y, half.x);
    const float corners[4] = {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2.0f * pi - cornerAngle};
    std::vector<float> passed;
    for (float corner : corners) {
        // How far along the sweep this corner lies.
        float along = direction < 0 ? start - corner : corner - start;
        // fmod keeps the sign of its first argument, so whole turns are added to make it positive.
        // For a clockwise half fill of a square, the right-hand corners lie at pi/4 and 3pi/4,
        // inside the sweep of pi; the left-hand ones lie beyond it.
        along = std::fmod(along + 4.0f * pi, 2.0f * pi);
        if (along > 0 && along < sweep)
            passed.push_back(along);
    }
    std::sort(passed.begin(), passed.end());
    // Corners must come in sweep order between start and end; without them a triangle's straight
    // outer side would cut the corner off.
    for (float along : passed)
        angles.push_back(start + direction * along);
    angles.push_back(start + direction * sweep);

    const auto edge = [&](float angle) {
        // The ray stops at whichever side it meets first. A component near zero never meets its
        // side, and infinity avoids the division.
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return center + d * std::min(tx, ty);
    };
    const std::uint32_t rgba = color.ToRgba8();
    const auto vertex = [&](glm::vec2 local) {
        const glm::vec2 t = (local - area.min) / glm::max(area.Size(), glm::vec2(1e-6f));
        return Vertex{rect.LocalToCanvas(local), glm::mix(frame.uvMin, frame.uvMax, t), rgba,
                      glm::vec4(0, 1, 0, 0), t};
    };
    std::vector<Vertex> vertices{vertex(center)};
    std::vector<std::uint32_t> indices;
    for (float angle : angles)
        vertices.push_back(vertex(edge(angle)));
    // Vertex 0 is the centre, and each neighbouring pair of edge points makes a triangle: a
    // half-filled square has four edge points and so three triangles.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0u, i, i + 1});
    context.list.AddTriangles(frame.texture, vertices, indices);
}

}  // namespace quorvane
