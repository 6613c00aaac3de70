#pragma once
// A burst of small pictures over an interface image, for the fortune wheel's sparks, fireworks and
// confetti: played, it throws its pieces outwards from its centre, lets them fall and fade, and starts over
// until stopped. Shown and hidden on its own, so a stopped effect may stay on screen empty. It runs in real
// time, and its scatter is cosmetic, from the engine's uniform generator.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec2.hpp>

#include <vector>

namespace quorvane {

class Image;

class UIParticleEffect : public Component {
  public:
    struct Settings {
        float lifetime = 0.8f;
        float speed = 420;     // canvas units a second at the start
        float gravity = -600;  // canvas units a second squared
        // Pieces start anywhere within this half-size around the centre (a full-screen rain, say).
        glm::vec2 spread{0, 0};
    };

    UIParticleEffect(std::vector<Image*> pieces, Settings settings)
        : _pieces(std::move(pieces)), _settings(settings) {}

    void Play();
    void Stop();
    void Show();
    void Hide();
    bool IsPlaying() const { return _isPlaying; }

    void OnDisabled() override;

  private:
    void Scatter();
    void Render(float age);

    std::vector<Image*> _pieces;
    Settings _settings;
    std::vector<glm::vec2> _starts, _velocities;
    bool _isPlaying = false;
    TweenHandle _life;
};

}  // namespace quorvane
