#pragma once
// A viewport onto a larger content rectangle that a finger drags. Its node clips what lies outside it,
// for drawing and for hits. Let go, the content glides on and slows; pulled past an end it stretches
// with resistance and springs back. It steps in unscaled time, so it scrolls while the game is paused.
// The content is a direct child, neither turned nor scaled.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/widgets/pointer_handler.h"
#include "engine/widgets/rect_transform.h"

#include <glm/vec2.hpp>

namespace quorvane {

class ScrollView : public PointerHandler {
  public:
    Event<glm::vec2> onScrolled;  // the normalized position

    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* Content() const { return _content.Get(); }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // Share of velocity left after one second of gliding.
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Roughly how long an overstretched end takes to spring back, in seconds.
    void SetElasticity(float seconds) { _elasticity = seconds; }

    glm::vec2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    // 0 to 1 along each axis: left to right, bottom to top.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    std::uint16_t Accepts() const override {
        return PointerKind::BeginDrag | PointerKind::Drag | PointerKind::EndDrag;
    }
    void OnPotentialDrag(const PointerData&) override { StopMovement(); }
    bool OnBeginDrag(const PointerData& data) override;
    bool OnDrag(const PointerData& data) override;
    bool OnEndDrag(const PointerData&) override;
    void OnCreated() override;
    void Update(float) override;

  private:
    // The content's rectangle in the viewport's local space, were its anchored position `position`.
    Rect ContentIn(glm::vec2 position) const;
    Rect View() const;
    // How far the content must move to fill the view, per axis; zero when it is within bounds.
    glm::vec2 Overshoot(glm::vec2 position) const;
    glm::vec2 Masked(glm::vec2 v) const { return {_horizontal ? v.x : 0.0f, _vertical ? v.y : 0.0f}; }
    void MoveContent(glm::vec2 position);

    Handle<RectTransform> _content;
    bool _horizontal = false, _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _elasticity = 0.1f;

    bool _dragging = false;
    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f}, _contentStart{0.0f}, _previousPosition{0.0f};
};

}  // namespace quorvane
