/*
 * Moves a fixed set of images along ballistic paths computed from their age. Play draws random
 * starts and velocities through Scatter, and a looping tween then feeds the age to Render, so
 * positions are recomputed rather than accumulated. The draw happens once per Play, so the loops
 * repeat the same throw.
 */
#include "ui/minigames/fortune_wheel/ui_particle_effect.h"

#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace quorvane {

void UIParticleEffect::Play() {
    Show();
    _isPlaying = true;
    Scatter();
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // Playing again replaces the running loop, so that two loops do not move the same pieces.
    _life.Kill();
    _life =
        tweens->Value(0.0f, _settings.lifetime, _settings.lifetime, [this](const float& age) { Render(age); })
            .SetLoops(-1)
            .SetUnscaled()
            .SetTarget(*this);
}

void UIParticleEffect::Stop() {
    _isPlaying = false;
    _life.Kill();
    for (Image* piece : _pieces)
        piece->GetNode().SetActive(false);
}

void UIParticleEffect::Show() {
    GetNode().SetActive(true);
}

void UIParticleEffect::Hide() {
    Stop();
    GetNode().SetActive(false);
}

void UIParticleEffect::OnDisabled() {
    _isPlaying = false;
    _life.Kill();
}

// Starts and velocities are filled in pairs, one per piece, and Render relies on the matching
// indexes. With the default speed of 420 a piece leaves at 210 to 420 units a second.
void UIParticleEffect::Scatter() {
    UniformRandom& random = UniformRandom::Current();
    _starts.clear();
    _velocities.clear();
    for (Image* piece : _pieces) {
        const float angle = random.Range(0.0f, glm::two_pi<float>());
        const float speed = _settings.speed * random.Range(0.5f, 1.0f);
        _starts.emplace_back(random.Range(-_settings.spread.x, _settings.spread.x),
                             random.Range(-_settings.spread.y, _settings.spread.y));
        _velocities.emplace_back(std::cos(angle) * speed, std::sin(angle) * speed);
        piece->GetNode().SetActive(true);
    }
    Render(0);
}

void UIParticleEffect::Render(float age) {
    // A lifetime of zero counts as already over, which avoids the division and leaves the pieces
    // fully faded.
    const float share = _settings.lifetime > 0 ? age / _settings.lifetime : 1;
    for (std::size_t i = 0; i < _pieces.size() && i < _velocities.size(); ++i) {
        // With the default gravity a piece has dropped 0.5 * 600 * 0.64 = 192 units at 0.8
        // seconds, on top of its own velocity.
        const glm::vec2 at =
            _starts[i] + _velocities[i] * age + glm::vec2(0, 0.5f * _settings.gravity * age * age);
        if (RectTransform* rect = _pieces[i]->GetNode().GetComponent<RectTransform>())
            rect->SetAnchoredPosition(at);
        _pieces[i]->SetAlpha(1 - share);
    }
}

}  // namespace quorvane
