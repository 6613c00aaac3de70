#pragma once
// A picture in a rectangle: stretched, nine-sliced, or filled part way (bars, cooldowns, timers).
//
// The sprite is named and looked up through the scene's SpriteLibrary when drawn, so views can be built
// and laid out headless. A nine-sliced picture keeps its border insets at their size while the middle
// stretches; insets larger than the rectangle shrink together. With no sprite the image is a plain tint,
// which is how dimmers and invisible hit areas are made. A material, when given, hands its shader amounts
// (the dissolve) to the picture's whole quad; sliced and filled pictures draw without it.

#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"

#include <optional>
#include <string>

namespace quorvane {

enum class ImageType { Simple, Sliced, Filled };
// Radial fills start at the top and run clockwise; linear ones start at the left or the bottom.
enum class FillMethod { Horizontal, Vertical, Radial };

class Material;

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(std::string sprite, ImageType type = ImageType::Simple)
        : _sprite(std::move(sprite)), _type(type) {}

    void SetSprite(std::string name);
    void SetSprite(const SpriteFrame& frame);
    const std::string& SpriteName() const { return _sprite; }
    void SetType(ImageType type) { _type = type; }
    ImageType Type() const { return _type; }
    // Also makes the image filled.
    void SetFill(FillMethod method, float amount);
    void SetFillAmount(float amount);
    float FillAmount() const { return _fillAmount; }
    // Linear fills from the right or the top instead; radial ones anticlockwise.
    void SetFillFromEnd(bool fromEnd) { _fillFromEnd = fromEnd; }
    // A sliced picture's insets are divided by this: above 1 the corners draw smaller than the art.
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    // Whether the named picture has slicing insets; false until it has been resolved once.
    bool HasBorder() const { return _frame.has_value() && _frame->border != glm::vec4(0.0f); }
    // Keeps the picture's proportions, centred in the rectangle.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Owned by the caller; none to draw plainly.
    void SetMaterial(const Material* material) { _material = material; }
    const Material* GetMaterial() const { return _material; }

    void Draw(CanvasDrawContext& context, const RectTransform& rect) override;
    std::optional<glm::vec2> PreferredSize(float width) override;
    // The picture's quads over `area` (local units) in one colour; shadows draw the image's shape this way.
    void DrawShape(CanvasDrawContext& context, const RectTransform& rect, Rect area, Color color);

  private:
    const SpriteFrame& Frame(SpriteLibrary* sprites);
    void DrawSliced(CanvasDrawContext& context, const RectTransform& rect, Rect area, Color color,
                    const SpriteFrame& frame);
    void DrawRadial(CanvasDrawContext& context, const RectTransform& rect, Rect area, Color color,
                    const SpriteFrame& frame);

    std::string _sprite;
    std::optional<SpriteFrame> _frame;  // resolved from the name, or given directly
    bool _frameGiven = false;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _fillFromEnd = false;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1;
    const Material* _material = nullptr;
};

// Writes one quad of local area `area` with texture coordinates `uv` through the rectangle's transform.
void AddLocalQuad(CanvasDrawContext& context, const RectTransform& rect, Rect area, TextureId texture,
                  Rect uv, Color color, const Effects& effects = {});

}  // namespace quorvane
