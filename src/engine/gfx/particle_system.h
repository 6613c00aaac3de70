#pragma once
// Particles: sprites born at the node, moving, growing and fading over their lifetime.
//
// Emission runs for a duration (or loops) at a rate, plus bursts and single emissions on demand. After
// Stop, or at the end of a duration that does not loop, the living particles die out and then OnStopped
// is raised, also headless, since game code waits on it. Randomness comes from the system's own
// generator, seeded per system, and never from the game's.

#include "engine/base/event.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/sprite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvane {

struct Range {
    float min = 0, max = 0;
};

struct ParticleSettings {
    float duration = 1.0f;
    bool looping = true;
    bool playOnStart = true;
    Range lifetime{0.6f, 1.0f};
    Range speed{1.0f, 2.0f};
    Range size{0.2f, 0.3f};  // world units
    float endSize = 0.0f;    // a fraction of the start size reached at death
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float rate = 10;          // per second while emitting
    float direction = 0;      // degrees from +z, positive towards +x
    float spread = 360;       // the cone's full angle
    float radius = 0;         // births within this disc round the node
    glm::vec2 gravity{0.0f};  // world (x, z) units per second squared
    bool worldSpace = true;   // born particles stay where they are when the node moves
    std::size_t maxParticles = 500;
    std::string sprite = "fx/dot";
};

class ParticleSystem : public Drawable {
  public:
    struct Particle {
        glm::vec2 position, velocity;
        float age, lifetime, size;
    };

    explicit ParticleSystem(ParticleSettings settings = {}, std::uint32_t seed = 1);

    ParticleSettings& Settings() { return _settings; }
    void SetSeed(std::uint32_t seed) { _random = seed ? seed : 1; }

    void Play();
    // Stops emitting; with clear, the living particles go too (and OnStopped is raised at once).
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Burst(int count);
    // One particle, optionally at a world position instead of the node's.
    void EmitOne(std::optional<glm::vec3> at = std::nullopt);
    // Advances the simulation; Update calls it with the scaled frame time.
    void Step(float deltaTime);

    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    Event<> OnStopped;

    void Start() override;
    void Update(float deltaTime) override;
    void Draw(DrawContext& context) override;

    // Up to the buffer's length of the living particles, oldest first; returns how many it wrote. With
    // SetParticles, an effect can shorten what its particles have left to live.
    std::size_t GetParticles(std::span<Particle> buffer) const;
    // The living particles become these.
    void SetParticles(std::span<const Particle> particles);

  private:
    float Uniform();
    float Between(Range range) { return range.min + (range.max - range.min) * Uniform(); }
    glm::vec2 Origin() const;
    void Spawn(glm::vec2 at);
    void NoticeStop();

    ParticleSettings _settings;
    std::uint32_t _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _stopPending = false;  // stopped, waiting for the last particle to die
    float _time = 0, _emitDebt = 0;
    SpriteFrame _frame;
    bool _resolved = false;
};

}  // namespace quorvane
