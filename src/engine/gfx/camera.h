#pragma once
// The orthographic camera over the world's XZ plane, looking down: +x right and +z up the screen.
//
// Its node's world x and z are the centre of the view; the size is half the view's height in world
// units, and the width follows the viewport's aspect. Screen points are window pixels from the top-left,
// viewport points 0..1 from the bottom-left. The camera's box also bounds some projectiles, so one seed
// gives one run only at one window size.

#include "engine/gfx/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quorvane {

class Camera : public Component {
  public:
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float halfHeight) { _size = halfHeight; }
    glm::vec2 ViewportSize() const { return _viewport; }
    void SetViewportSize(glm::vec2 pixels) { _viewport = pixels; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    // Takes the window's size when the application has one to give.
    void OnCreated() override;

    float Aspect() const { return _viewport.y > 0 ? _viewport.x / _viewport.y : 1.0f; }
    glm::vec2 Center() const;
    // The world (x, z) rectangle in sight.
    ClipRect ViewBounds() const;
    glm::mat4 Projection() const;

    glm::vec2 WorldToViewport(const glm::vec3& world) const;
    glm::vec3 ViewportToWorld(glm::vec2 viewport) const;  // on y = 0
    glm::vec2 ViewportToScreen(glm::vec2 viewport) const;
    glm::vec2 ScreenToViewport(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const { return ViewportToScreen(WorldToViewport(world)); }
    glm::vec3 ScreenToWorld(glm::vec2 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
    // World units per screen pixel.
    float UnitsPerPixel() const { return _viewport.y > 0 ? 2.0f * _size / _viewport.y : 0.0f; }

  private:
    float _size = 10.0f;
    glm::vec2 _viewport{540.0f, 960.0f};
    Color _background = Color{0.38f, 0.46f, 0.78f, 1.0f};
};

}  // namespace quorvane
