/*
 * Moves a vector about its starting value and brings it back there. The first start reads the base
 * through the getter and lets the subclass prepare; after that each render writes the base plus
 * Offset(t), which depends on the eased progress alone, so a given progress gives the same value
 * in whichever direction time moves. A punch computes its offset from a fading sine, while a shake
 * draws a list of points from the runner's generator once and eases between neighbours.
 */
#include "engine/tween/shake.h"

#include "engine/tween/tween_runner.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Keeps only the axes that shake, so that a shake about one axis never leaks into the others.
glm::vec3 Masked(const glm::vec3& v, const glm::vec3& strength) {
    return {strength.x != 0.0f ? v.x : 0.0f, strength.y != 0.0f ? v.y : 0.0f,
            strength.z != 0.0f ? v.z : 0.0f};
}

glm::vec3 RandomVector(TweenRandom& random) {
    // Braces evaluate their parts from left to right, so x, y and z take their draws in a fixed
    // order and a seed gives the same shake again.
    return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

// A turn of v by an angle about an axis of unit length (Rodrigues' formula).
glm::vec3 Turned(const glm::vec3& v, const glm::vec3& axis, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return v * c + glm::cross(axis, v) * s + axis * glm::dot(axis, v) * (1.0f - c);
}

}  // namespace

void TweenRandom::Seed(std::uint32_t seed) {
    _state = seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull;
}

// The sum wraps round at 64 bits, as unsigned arithmetic allows, and the upper half of the mixed
// value is returned.
std::uint32_t TweenRandom::Next() {
    // splitmix64: fast, and good enough for where icons and shakes go
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float TweenRandom::Range(float min, float max) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so unit stays below 1. A draw of
    // 0x80000000 becomes 8388608 / 16777216 = 0.5, the middle of the range.
    const float unit = static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
    return min + (max - min) * unit;
}

OffsetTween::OffsetTween(TweenRunner& runner, Getter get, Setter set, float duration)
    : TweenOf<OffsetTween>(runner, duration), _get(std::move(get)), _set(std::move(set)) {
    _ease = Ease::Linear;  // the wobble itself has the shape; easing would only bunch it up
}

// Runs once in the tween's life, since Start() is not repeated after a rewind: a replay keeps the
// same base and the same prepared points.
void OffsetTween::Begin() {
    _base = _get();
    Prepare();
}

void OffsetTween::Render(int loop, double position) {
    // Written from the base rather than added to the current value, so offsets don't pile up from
    // frame to frame; other changes made to the value meanwhile are overwritten.
    _set(_base + Offset(Progress(loop, position)));
}

PunchTween::PunchTween(TweenRunner& runner, Getter get, Setter set, const glm::vec3& punch, float duration,
                       int vibrato, float elasticity)
    : OffsetTween(runner, std::move(get), std::move(set), duration),
      _punch(punch),
      _vibrato(std::max(0, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

glm::vec3 PunchTween::Offset(float t) const {
    if (t <= 0.0f || t >= 1.0f)
        return glm::vec3(0.0f);
    // The sine makes vibrato + 1 half swings. With vibrato 1 and elasticity 0.5, t = 0.25 gives 1
    // * 0.75 = 0.75 of the punch, and t = 0.75 gives -0.5 * 0.25 = -0.125 of it.
    float wave = std::sin(kPi * static_cast<float>(_vibrato + 1) * t);
    if (wave < 0.0f)
        wave *= _elasticity;
    return _punch * (wave * (1.0f - t));
}

ShakeTween::ShakeTween(TweenRunner& runner, Getter get, Setter set, float duration, const glm::vec3& strength,
                       int vibrato, float randomness, bool fadeOut)
    : OffsetTween(runner, std::move(get), std::move(set), duration),
      _strength(strength),
      _vibrato(std::max(1, vibrato)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut) {}

void ShakeTween::Prepare() {
    TweenRandom& random = _runner->Random();
    // Vibrato 10 over 0.5 s gives 5 segments and 6 points. Two segments are the least that leave a
    // point between the zero ends.
    const int segments = std::max(2, static_cast<int>(std::lround(_vibrato * _duration)));
    _points.assign(static_cast<std::size_t>(segments) + 1, glm::vec3(0.0f));
    glm::vec3 direction(0.0f);
    for (int k = 1; k < segments; ++k) {
        glm::vec3 next = -direction;
        // There is no direction to reverse yet, so a random one is drawn, again if the axes that
        // shake got almost nothing.
        if (k == 1) {
            for (int tries = 0; tries < 8 && glm::length(next) < 1e-3f; ++tries)
                next = Masked(RandomVector(random), _strength);
        } else {
            const glm::vec3 across = glm::cross(direction, RandomVector(random));
            const float turn = random.Range(-_randomness, _randomness) * kPi / 180.0f;
            // A random vector nearly parallel to the direction gives no usable axis to turn about;
            // the plain reversal stands then.
            if (glm::length(across) > 1e-4f)
                next = Masked(Turned(next, glm::normalize(across), turn), _strength);
            // The mask can remove the whole turned vector, as when a shake along one axis is
            // turned by 90 degrees.
            if (glm::length(next) < 1e-3f)
                next = -direction;
        }
        if (glm::length(next) < 1e-3f)
            break;  // no axis has a strength
        direction = glm::normalize(next);
        // With 5 segments the inner points fade through 0.8, 0.6, 0.4 and 0.2.
        const float amount =
            _fadeOut ? static_cast<float>(segments - k) / static_cast<float>(segments) : 1.0f;
        _points[static_cast<std::size_t>(k)] = _strength * direction * amount;
    }
}

glm::vec3 ShakeTween::Offset(float t) const {
    if (_points.size() < 2 || t <= 0.0f || t >= 1.0f)
        return glm::vec3(0.0f);
    const float along = t * static_cast<float>(_points.size() - 1);
    // The cap keeps i + 1 within the list should the product round up to the last index. With 6
    // points, t = 0.5 gives 2.5, halfway from point 2 to point 3.
    const std::size_t i = std::min(static_cast<std::size_t>(along), _points.size() - 2);
    // Each jump eases in and out, which reads as a shake rather than a saw.
    const float f = EaseValue(Ease::InOutSine, along - static_cast<float>(i));
    return _points[i] + (_points[i + 1] - _points[i]) * f;
}

}  // namespace quorvane
