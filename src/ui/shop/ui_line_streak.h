#pragma once
// A line that shoots from a start point to an end point: its head runs ahead of its tail, and it grows
// from nothing, is fullest half way through its life and thins to nothing at its end. The charge of a
// pack and the explosion round a card are made of these.

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Image;
class RectTransform;
class Tween;

class UILineStreak : public Component {
  public:
    static constexpr float THICKNESS_RAMP = 2;

    UILineStreak(Image& image, RectTransform& rect) : _image(image), _rect(rect) {}

    Image& GetImage() const { return _image; }
    // Not started on its own: the caller puts it into a timeline.
    Tween& Play(glm::vec2 start, glm::vec2 end, float thickness, float duration, float lengthScale,
                Ease headEase, Ease tailEase);
    // Sliced when the sprite has a border, with the pixels-per-unit multiplier.
    void SetSprite(const std::string& sprite, float pixelsPerUnit);
    void SetProgress(glm::vec2 head, glm::vec2 tail, glm::vec2 direction, float thickness, float progress);

  private:
    Image& _image;
    RectTransform& _rect;
};

}  // namespace quorvane
