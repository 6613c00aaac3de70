#pragma once
// A soft shadow under its node's picture: a few widening, faint copies of the image's shape, drawn before
// the node's other graphics. Its colour can change with state (the selected card's glows white).

#include "engine/widgets/graphic.h"

#include <glm/vec2.hpp>

namespace quorvane {

class Shadow : public Graphic {
  public:
    static constexpr int kLayers = 4;

    explicit Shadow(Color color = Color{0.169f, 0.114f, 0.247f, 0.35f}, glm::vec2 offset = {0, -8},
                    float softness = 16);

    glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset) { _offset = offset; }
    float Softness() const { return _softness; }
    void SetSoftness(float softness) { _softness = softness; }

    void Draw(CanvasDrawContext& context, const RectTransform& rect) override;

  private:
    glm::vec2 _offset;
    float _softness;
};

}  // namespace quorvane
