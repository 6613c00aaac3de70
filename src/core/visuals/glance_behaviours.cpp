/*
 * Moves a node from its rest pose to a random one and back, over and over. On enabling, and
 * whenever a cycle ends, a behaviour draws a new pose and hands four durations to its GlanceCycle.
 * Each Update advances that clock and applies its progress to the pose. OnCreated has to run
 * first, as it finds the node and records the rest pose. Poses are worked out from rest, not from
 * the last frame, so errors do not add up.
 */
#include "core/visuals/glance_behaviours.h"

#include "core/visuals/spin_behaviours.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

float Between(glm::vec2 range) {
    return UniformRandom::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void GlanceCycle::Start(const Durations& durations) {
    _durations = durations;
    _elapsed = 0;
}

// Time past the end of a cycle is dropped, as Start sets the clock back to 0.
bool GlanceCycle::Advance(float deltaTime) {
    _elapsed += deltaTime;
    return _elapsed >= _durations.look + _durations.hold + _durations.back + _durations.wait;
}

// Takes each phase's length off the elapsed time until the phase it falls in is found. With the
// default durations, 0.81 s is 0.09 s into the 0.18 s return, so the ease is read at 0.5; OutQuad
// gives 0.75 there and the progress is 0.25.
float GlanceCycle::Progress(Ease ease) const {
    float t = _elapsed;
    if (t < _durations.look)
        return EaseValue(ease, _durations.look > 0 ? t / _durations.look : 1.0f);
    t -= _durations.look;
    if (t < _durations.hold)
        return 1;
    t -= _durations.hold;
    // No check for zero is needed: t is at least 0 and below back, so back is above 0.
    if (t < _durations.back)
        return 1 - EaseValue(ease, t / _durations.back);
    return 0;
}

EyeMovement::EyeMovement(Node* eye, const EyeMovementSettings& settings)
    : _eyeNode(eye),
      _offsetRangeX(settings.offsetRangeX),
      _offsetRangeY(settings.offsetRangeY),
      _scaleRange(settings.scaleRange),
      _ease(settings.ease),
      _lookDuration(settings.lookDuration),
      _lookHoldDuration(settings.lookHoldDuration),
      _returnDuration(settings.returnDuration),
      _interval(settings.interval) {}

void EyeMovement::OnCreated() {
    // A node given to the constructor wins over the path, and a null from Find falls back to the
    // node itself.
    if (_eyeNode == nullptr)
        _eyeNode = _eye.empty() ? nullptr : GetNode().Find(_eye);
    if (_eyeNode == nullptr)
        _eyeNode = &GetNode();
    _restPosition = _eyeNode->LocalPosition();
    _restScale = _eyeNode->LocalScale();
    // The farthest corner the two ranges allow, used to measure how far out each glance is.
    const float x = std::max(std::abs(_offsetRangeX.x), std::abs(_offsetRangeX.y));
    const float y = std::max(std::abs(_offsetRangeY.x), std::abs(_offsetRangeY.y));
    _largestOffset = std::sqrt(x * x + y * y);
}

void EyeMovement::OnEnabled() {
    PickGlance();
}

void EyeMovement::OnDisabled() {
    Apply(0);
}

void EyeMovement::Update(float deltaTime) {
    if (_cycle.Advance(deltaTime))
        PickGlance();
    Apply(_cycle.Progress(_ease));
}

void EyeMovement::PickGlance() {
    const float x = Between(_offsetRangeX);
    const float y = Between(_offsetRangeY);
    _offset = {x, y};
    // The farther the glance, the closer the scale is to x of the range. With the defaults the
    // largest offset is about 0.202, so an offset of (0.175, 0) gives a = 0.87 and a scale of
    // about 0.83.
    const float a = _largestOffset > 0 ? std::clamp(glm::length(_offset) / _largestOffset, 0.0f, 1.0f) : 0.0f;
    _glanceScale = _scaleRange.y + (_scaleRange.x - _scaleRange.y) * a;
    _cycle.Start({_lookDuration, _lookHoldDuration, _returnDuration, _interval});
}

void EyeMovement::Apply(float progress) {
    _eyeNode->SetLocalPosition(_restPosition + glm::vec3(_offset * progress, 0.0f));
    // Progress is clamped for the scale but not for the position, so an ease that runs past 1
    // carries the eye beyond its offset without scaling it further.
    _eyeNode->SetLocalScale(_restScale * (1 + (_glanceScale - 1) * std::clamp(progress, 0.0f, 1.0f)));
}

void RotationMovement::OnCreated() {
    if (_targetNode == nullptr)
        _targetNode = _target.empty() ? nullptr : GetNode().Find(_target);
    if (_targetNode == nullptr)
        _targetNode = &GetNode();
    _restRotation = _targetNode->LocalRotation();
}

void RotationMovement::OnEnabled() {
    PickCycle();
}

void RotationMovement::OnDisabled() {
    Apply(0);
}

void RotationMovement::Update(float deltaTime) {
    if (_cycle.Advance(deltaTime))
        PickCycle();
    Apply(_cycle.Progress(_settings.ease));
}

// Unlike the eye's fixed durations, these are drawn anew for each cycle, along with the angles.
void RotationMovement::PickCycle() {
    _angles = RandomBetween(_settings.minRotationAngle, _settings.maxRotationAngle);
    GlanceCycle::Durations durations;
    durations.look = Between(_settings.rotateDurationRange);
    durations.hold = Between(_settings.holdDurationRange);
    durations.back = Between(_settings.returnDurationRange);
    durations.wait = Between(_settings.intervalRange);
    _cycle.Start(durations);
}

void RotationMovement::Apply(float progress) {
    // The angles are scaled before they become a rotation, so 10 degrees at progress 0.5 is a turn
    // of 5. Multiplying on the right turns the target about its own axes at rest.
    _targetNode->SetLocalRotation(_restRotation * EulerDegrees(_angles * progress));
}

}  // namespace quorvane
