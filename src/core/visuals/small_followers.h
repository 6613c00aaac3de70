#pragma once
// Components that keep one property of their node in step with something else: a sprite's drawing order
// with its depth, an interface rectangle's size with another's, a trail cleared at each enable (so a
// pooled object draws no streak from where it was last), and the dissolve pattern's cell count with the
// screen's aspect.

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <glm/vec2.hpp>

namespace quorvane {

class Camera;
class Drawable;
class RectTransform;
class TrailRenderer;

// Nearer the camera (lower z) draws on top: order 250 − 10 z, halves to even, never below 0.
class SpriteDepthSorter : public Component {
  public:
    static int OrderForDepth(float z);
    void OnEnabled() override;
    void Update(float deltaTime) override;

  private:
    Drawable* _renderer = nullptr;
    BOOST_DESCRIBE_CLASS(SpriteDepthSorter, (Component), (), (), ())
};

class RectTransformSizeMatcher : public Component {
  public:
    void SetSource(RectTransform* source, glm::vec2 padding = {}) { _source = source, _padding = padding; }
    void LateUpdate(float deltaTime) override;

  private:
    RectTransform* _source = nullptr;
    glm::vec2 _padding{0.0f};
};

class TrailRendererResetter : public Component {
  public:
    void OnEnabled() override;

  private:
    BOOST_DESCRIBE_CLASS(TrailRendererResetter, (Component), (), (), ())
};

// The dissolve's square cells across and down: 5 × 9 at 9:16 and wider, 7 × 12 at 1440 × 2960 and
// narrower, in proportion between.
struct DissolveSizes {
    glm::vec2 fromResolution{1080, 1920};
    float fromDissolveWidth = 5, fromDissolveHeight = 9;
    glm::vec2 toResolution{1440, 2960};
    float toDissolveWidth = 7, toDissolveHeight = 12;
};
glm::vec2 DissolveSquareSize(glm::vec2 screen, const DissolveSizes& sizes = {});

// Keeps the dissolve's cell count in step with the screen, read from the camera's viewport at the first
// frame and whenever UpdateDissolveSize is called (after a resize). Its value is the dissolve shader's
// square size; the sprite shader does not take one yet, so a caller reads SquareSize.
class DissolveViewportScaler : public Component {
  public:
    explicit DissolveViewportScaler(const Camera& screen, const DissolveSizes& sizes = {});

    void Start() override { UpdateDissolveSize(); }
    void UpdateDissolveSize();
    glm::vec2 SquareSize() const { return _squareSize; }

  private:
    const Camera& _screen;
    glm::vec2 _fromResolution;
    float _fromDissolveWidth, _fromDissolveHeight;
    glm::vec2 _toResolution;
    float _toDissolveWidth, _toDissolveHeight;
    glm::vec2 _squareSize;
};

}  // namespace quorvane
