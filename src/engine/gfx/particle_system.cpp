/*
 * Simulates particles on the CPU and draws each as one quad. Step moves and expires the living,
 * then emits new ones through Spawn, which Burst and EmitOne also use. Play and Stop only switch
 * the emission state; the end is announced through NoticeStop, either from Stop or from the Step
 * in which the last particle has gone.
 */
#include "engine/gfx/particle_system.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {

// A seed of 0 becomes 1, because xorshift never leaves the zero state and would return 0 for ever.
ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint32_t seed)
    : _settings(std::move(settings)), _random(seed ? seed : 1) {}

float ParticleSystem::Uniform() {
    // xorshift32: small, fast and the same everywhere.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result lies in 0..1 and never reaches 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

glm::vec2 ParticleSystem::Origin() const {
    const glm::vec3 at = GetNode().WorldPosition();
    return {at.x, at.z};
}

void ParticleSystem::Start() {
    if (_settings.playOnStart)
        Play();
}

// Restarts the clock and cancels a pending stop notice; particles still living are kept.
void ParticleSystem::Play() {
    _playing = true;
    _stopPending = false;
    _time = 0;
    _emitDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    // Taken before anything is cleared, so that stopping a system that was already finished raises
    // nothing.
    const bool wasAlive = IsAlive();
    _playing = false;
    if (clear)
        _particles.clear();
    if (!wasAlive)
        return;
    _stopPending = true;
    if (_particles.empty())
        NoticeStop();
}

void ParticleSystem::NoticeStop() {
    // Lowered before the event, so a handler that calls Play starts from a clean state and the
    // notice is not raised twice.
    _stopPending = false;
    OnStopped.Raise();
}

void ParticleSystem::Spawn(glm::vec2 at) {
    if (_particles.size() >= _settings.maxParticles)
        return;
    const float angle = glm::radians(_settings.direction + (Uniform() - 0.5f) * _settings.spread);
    // Sine goes to x and cosine to z, so 0 degrees heads along +z and 90 along +x.
    const glm::vec2 heading{std::sin(angle), std::cos(angle)};
    const float turn = Uniform() * glm::two_pi<float>();
    // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float reach = _settings.radius * std::sqrt(Uniform());
    Particle particle;
    particle.position = at + glm::vec2(std::cos(turn), std::sin(turn)) * reach;
    particle.velocity = heading * Between(_settings.speed);
    particle.age = 0;
    // The floor keeps the age / lifetime division in Draw away from zero.
    particle.lifetime = std::max(1e-3f, Between(_settings.lifetime));
    particle.size = Between(_settings.size);
    // Local particles are stored relative to the node, and Draw adds the node's current position
    // back.
    if (!_settings.worldSpace)
        particle.position -= Origin();
    _particles.push_back(particle);
}

void ParticleSystem::Burst(int count) {
    for (int i = 0; i < count; ++i)
        Spawn(Origin());
}

void ParticleSystem::EmitOne(std::optional<glm::vec3> at) {
    Spawn(at ? glm::vec2(at->x, at->z) : Origin());
}

// Existing particles move before new ones are born, so a newborn is first drawn at its birthplace
// with age 0.
void ParticleSystem::Step(float dt) {
    if (dt <= 0)
        return;
    for (Particle& particle : _particles) {
        particle.age += dt;
        particle.velocity += _settings.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_playing) {
        const float before = _time;
        _time += dt;
        float emitting = dt;
        // The step that crosses the end emits only for the time left: with a duration of 1, a
        // clock at 0.9 and dt = 0.3, just 0.1 s counts.
        if (!_settings.looping && _time >= _settings.duration)
            emitting = std::max(0.0f, _settings.duration - before);
        _emitDebt += emitting * _settings.rate;
        // The fraction left over carries to later steps: a rate of 10 at dt = 0.016 adds 0.16 a
        // step, so the seventh step spawns one and keeps 0.12. Births refused at maxParticles are
        // still paid off, so they do not pile up.
        while (_emitDebt >= 1.0f) {
            _emitDebt -= 1.0f;
            Spawn(Origin());
        }
        if (!_settings.looping && _time >= _settings.duration) {
            _playing = false;
            _stopPending = true;
        }
    }
    // Checked after emission, so particles born in the final step still hold the notice back.
    if (_stopPending && _particles.empty())
        NoticeStop();
}

void ParticleSystem::Update(float deltaTime) {
    Step(deltaTime);
}

void ParticleSystem::Draw(DrawContext& context) {
    if (_particles.empty())
        return;
    // The sprite is looked up once, on the first draw that has particles; without a valid frame
    // the quads are drawn with texture 0.
    if (!_resolved) {
        SpriteLibrary* sprites = context.sprites ? context.sprites : GetScene().Service<SpriteLibrary>();
        if (sprites != nullptr && !_settings.sprite.empty())
            _frame = sprites->Get(_settings.sprite);
        _resolved = true;
    }
    const glm::vec2 offset = _settings.worldSpace ? glm::vec2(0.0f) : Origin();
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.lifetime;
        // The size scales linearly with age: size 0.2 and endSize 0.5 at half life give a factor
        // of 0.75, a quad 0.15 wide.
        const float half = 0.5f * particle.size * (1.0f + (_settings.endSize - 1.0f) * t);
        const glm::vec2 at = particle.position + offset;
        const glm::vec2 corners[4] = {at + glm::vec2(-half, -half), at + glm::vec2(half, -half),
                                      at + glm::vec2(half, half), at + glm::vec2(-half, half)};
        const Color color = Lerp(_settings.startColor, _settings.endColor, t) * Tint();
        if (_frame.IsValid())
            context.list.AddQuad(_frame.texture, corners, _frame.uvMin, _frame.uvMax, color, GetEffects());
        else
            context.list.AddQuad(0, corners, {0, 0}, {1, 1}, color, GetEffects());
    }
}

std::size_t ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return count;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _particles.assign(particles.begin(), particles.end());
}

}  // namespace quorvane
