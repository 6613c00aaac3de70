/*
 * Keeps each strip's speed, drift and spin in _falls, under the strip's own index in _pieces.
 * Launch draws a new motion and a new place for one index; Update moves the strips by that motion
 * and calls Launch again for one that has dropped out. OnEnabled sizes _falls, so it has to run
 * before Update indexes into it.
 */
#include "ui/minigames/rock_paper_scissors/ui_rps_confetti.h"

#include "engine/platform/uniform_random.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"

namespace quorvane {
namespace {

// The canvas is 1080 wide; pieces start a little above the top and end below the bottom.
constexpr float kHalfWidth = 560;
constexpr float kFallDepth = 2100;

}  // namespace

void UIRPSConfetti::OnEnabled() {
    _falls.resize(_pieces.size());
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        Launch(i, true);
}

void UIRPSConfetti::Launch(std::size_t index, bool anywhere) {
    UniformRandom& random = UniformRandom::Current();
    _falls[index] = {random.Range(260.0f, 520.0f), random.Range(-60.0f, 60.0f),
                     random.Range(-320.0f, 320.0f)};
    // Up is positive: the first launch spreads the strips between 40 and -900 so they do not
    // arrive as one row, while a relaunch enters at 40.
    const float y = anywhere ? random.Range(-900.0f, 40.0f) : 40.0f;
    _pieces[index]->SetAnchoredPosition({random.Range(-kHalfWidth, kHalfWidth), y});
    _pieces[index]->SetRotation(random.Range(0.0f, 360.0f));
}

void UIRPSConfetti::Update(float /*deltaTime*/) {
    // The battle is paused behind the panel.
    const float delta = GetScene().Time().unscaledDelta;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        RectTransform& piece = *_pieces[i];
        const Fall& fall = _falls[i];
        const glm::vec2 at = piece.AnchoredPosition() + glm::vec2(fall.drift, -fall.speed) * delta;
        piece.SetAnchoredPosition(at);
        piece.SetRotation(piece.Rotation() + fall.spin * delta);
        // The way from 40 to -2100 is 2140 units, about 4 seconds at speed 520 and 8 at 260.
        if (at.y < -kFallDepth)
            Launch(i, false);
    }
}

}  // namespace quorvane
