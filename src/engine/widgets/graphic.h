#pragma once
// Something a canvas draws in its node's rectangle: a picture, a text, a line.
//
// Colour and alpha are plain properties, so tweens can fade and tint any graphic. A graphic that is a
// raycast target is what pointers hit; the handlers that answer are found from its node upwards.

#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <optional>

namespace quorvane {

class DrawList;
class RectTransform;
class SpriteLibrary;
class TextEngine;

// What drawing hands each graphic; alpha is the product of the canvas groups above it.
struct CanvasDrawContext {
    DrawList& list;
    SpriteLibrary* sprites = nullptr;
    TextEngine* text = nullptr;
    float alpha = 1;
};

class Graphic : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // A graphic that is not maskable is drawn whole, past the clip of the scroll views above it.
    bool IsMaskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    virtual void Draw(CanvasDrawContext& context, const RectTransform& rect) = 0;
    // The size this graphic would like, for layout; `width` is its current width, for wrapping texts.
    virtual std::optional<glm::vec2> PreferredSize(float /*width*/) { return std::nullopt; }

  protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _maskable = true;
};

}  // namespace quorvane
