/*
 * Derives one set of metrics (scale, size, offset, safe rectangle) from the window, its insets and
 * the orientation, and bases the point conversions and the projection on it. Each setter
 * recomputes the metrics at once, and RebuildLayout does so again before it lays out the tree from
 * the canvas's own node.
 */
#include "engine/widgets/canvas.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/window_screen.h"
#include "engine/widgets/layout_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace quorvane {

void Canvas::OnCreated() {
    if (const auto* screen = GetScene().Service<WindowScreen>())
        SetWindowSize(screen->pixels);
}

void Canvas::SetScreen(glm::vec2 windowSize, SafeInsets safe) {
    // At least one pixel each way, so the scale stays above zero and can be divided by.
    _window = glm::max(windowSize, glm::vec2(1.0f));
    _safe = safe;
    UpdateMetrics();
}

void Canvas::SetLandscape(bool landscape) {
    _landscape = landscape;
    UpdateMetrics();
}

void Canvas::UpdateMetrics() {
    const glm::vec2 safeSize =
        glm::max(_window - glm::vec2(_safe.left + _safe.right, _safe.top + _safe.bottom), glm::vec2(1.0f));
    const glm::vec2 reference = Reference();
    const float widest = _landscape ? kLandscapeWidest : kWidest;
    const float tallest = _landscape ? kLandscapeTallest : kTallest;
    // The smaller ratio fits both axes. A 1200x1200 window without insets gives min(1.11, 0.625) =
    // 0.625 and a size of 1920x1920, which the 3:4 limit narrows to 1440; the offset is then 150
    // pixels at the sides.
    _scale = std::min(safeSize.x / reference.x, safeSize.y / reference.y);
    _size = _window / _scale;
    if (_size.x > _size.y * widest)
        _size.x = _size.y * widest;
    if (_size.x < _size.y * tallest)
        _size.y = _size.x / tallest;
    _offset = (_window - _size * _scale) * 0.5f;

    // Needs the scale and offset set above. Window y runs downwards, so the bottom inset gives the
    // minimum; clamping ignores insets that fall within the empty bands.
    const glm::vec2 safeMin = WindowToCanvas({_safe.left, _window.y - _safe.bottom});
    const glm::vec2 safeMax = WindowToCanvas({_window.x - _safe.right, _safe.top});
    _safeRect = {glm::clamp(safeMin, glm::vec2(0.0f), _size), glm::clamp(safeMax, glm::vec2(0.0f), _size)};
}

glm::vec2 Canvas::WindowToCanvas(glm::vec2 window) const {
    return {(window.x - _offset.x) / _scale, (_window.y - window.y - _offset.y) / _scale};
}

glm::vec2 Canvas::CanvasToWindow(glm::vec2 canvas) const {
    return {_offset.x + canvas.x * _scale, _window.y - _offset.y - canvas.y * _scale};
}

glm::mat4 Canvas::Projection() const {
    return glm::ortho(-_offset.x / _scale, (_window.x - _offset.x) / _scale, -_offset.y / _scale,
                      (_window.y - _offset.y) / _scale);
}

bool RebuildLayout(Node& node) {
    Canvas* canvas = node.GetComponentInParent<Canvas>();
    if (canvas == nullptr)
        return false;
    canvas->RebuildLayout();
    return true;
}

void Canvas::RebuildLayout() {
    RectTransform* root = GetNode().GetComponent<RectTransform>();
    if (root == nullptr)
        return;
    UpdateMetrics();
    LayoutPass(*this).Run(*root);
}

}  // namespace quorvane
