/*
 * Small per-node updates that read a value elsewhere and write it to the node's own component,
 * doing nothing when that component or source is absent. The sorter and the size matcher run each
 * frame, the trail resetter at each enable. The dissolve scaler only stores its result, computed
 * by DissolveSquareSize, for callers to read.
 */
#include "core/visuals/small_followers.h"

#include "engine/base/numbers.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"

#include <algorithm>

namespace quorvane {

int SpriteDepthSorter::OrderForDepth(float z) {
    // Depth 3.2 gives 218; from 25 on, the order stays 0.
    return std::max(0, RoundToInt(250.0 - 10.0 * z));
}

void SpriteDepthSorter::OnEnabled() {
    // Looked up once per enable; a drawable added later is picked up at the next one.
    _renderer = GetNode().GetComponent<Drawable>();
}

void SpriteDepthSorter::Update(float) {
    if (_renderer != nullptr)
        _renderer->SetSortingOrder(OrderForDepth(GetNode().WorldPosition().z));
}

void RectTransformSizeMatcher::LateUpdate(float) {
    if (_source == nullptr)
        return;
    if (auto* own = GetNode().GetComponent<RectTransform>())
        own->SetSizeDelta(_source->Size() + _padding);
}

void TrailRendererResetter::OnEnabled() {
    if (auto* trail = GetNode().GetComponent<TrailRenderer>()) {
        trail->Clear();
        trail->SetEmitting(true);
    }
}

glm::vec2 DissolveSquareSize(glm::vec2 screen, const DissolveSizes& sizes) {
    const float aspect = screen.y > 0 ? screen.x / screen.y : 0.0f;
    const float from = sizes.fromResolution.x / sizes.fromResolution.y;
    const float to = sizes.toResolution.x / sizes.toResolution.y;
    // Both differences are negative when the second resolution is narrower, so the quotient still
    // runs from 0 to 1. With the default sizes, 1080 × 2160 has aspect 0.5, t is about 0.82 and
    // the result about 6.6 × 11.5, not whole cells. Equal aspects would divide by zero and take
    // the first size.
    const float t = from == to ? 0.0f : std::clamp((aspect - from) / (to - from), 0.0f, 1.0f);
    const glm::vec2 fromSize{sizes.fromDissolveWidth, sizes.fromDissolveHeight};
    const glm::vec2 toSize{sizes.toDissolveWidth, sizes.toDissolveHeight};
    return fromSize + (toSize - fromSize) * t;
}

// The camera is held by reference and must outlive this component. Until Start runs, the square
// size is the first of the two sizes.
DissolveViewportScaler::DissolveViewportScaler(const Camera& screen, const DissolveSizes& sizes)
    : _screen(screen),
      _fromResolution(sizes.fromResolution),
      _fromDissolveWidth(sizes.fromDissolveWidth),
      _fromDissolveHeight(sizes.fromDissolveHeight),
      _toResolution(sizes.toResolution),
      _toDissolveWidth(sizes.toDissolveWidth),
      _toDissolveHeight(sizes.toDissolveHeight),
      _squareSize(_fromDissolveWidth, _fromDissolveHeight) {}

void DissolveViewportScaler::UpdateDissolveSize() {
    _squareSize =
        DissolveSquareSize(_screen.ViewportSize(), {_fromResolution, _fromDissolveWidth, _fromDissolveHeight,
                                                    _toResolution, _toDissolveWidth, _toDissolveHeight});
}

}  // namespace quorvane
