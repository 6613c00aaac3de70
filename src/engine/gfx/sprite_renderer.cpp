/*
 * Keeps a frame by name or as handed in, and turns it into a quad for the draw list. SetSprite
 * only marks the frame stale; the next Draw looks it up. Size uses the frame held at that moment,
 * so Draw resolves the frame first.
 */
#include "engine/gfx/sprite_renderer.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace quorvane {

void SpriteRenderer::SetSprite(std::string name) {
    if (name == _sprite && _resolved)
        return;
    _sprite = std::move(name);
    _resolved = false;
}

void SpriteRenderer::SetFrame(const SpriteFrame& frame) {
    _sprite.clear();
    _frame = frame;
    _resolved = true;
}

const SpriteFrame& SpriteRenderer::Frame(SpriteLibrary* sprites) {
    if (!_resolved) {
        if (sprites == nullptr)
            sprites = GetScene().Service<SpriteLibrary>();
        // The flag stays false here, so a later draw tries again; until then the previous frame is
        // kept.
        if (sprites == nullptr || _sprite.empty())
            return _frame;
        _frame = sprites->Get(_sprite);
        _resolved = true;
    }
    return _frame;
}

glm::vec2 SpriteRenderer::Size() const {
    return _size ? *_size : _frame.size * kWorldUnitsPerArtUnit;
}

void SpriteRenderer::Draw(DrawContext& context) {
    const SpriteFrame& frame = Frame(context.sprites);
    SpriteQuad quad;
    quad.size = Size();
    quad.pivot = _pivot ? *_pivot : frame.pivot;
    quad.mode = _mode;
    quad.artScale = kWorldUnitsPerArtUnit;
    quad.flipX = _flipX;
    quad.flipY = _flipY;
    quad.color = Tint();
    quad.effects = GetEffects();
    AddSprite(context.list, frame, PlaneTransform(), quad);
}

std::optional<ClipRect> SpriteRenderer::Bounds() const {
    const glm::mat4& m = GetNode().WorldMatrix();
    // A circle round the pivot as far as the farthest corner reaches, whatever the rotation.
    const glm::vec3 scale = GetNode().WorldScale();
    // With the pivot inside the picture, no corner lies beyond the diagonal: 3 by 4 at scale 2
    // reaches 10.
    const float reach = glm::length(Size()) * std::max(std::abs(scale.x), std::abs(scale.z));
    const glm::vec2 at{m[3].x, m[3].z};
    return ClipRect{at - reach, at + reach};
}

}  // namespace quorvane
