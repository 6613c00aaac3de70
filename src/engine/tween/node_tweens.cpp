// The tweens of a node's transform. Each names the node as its target, so it ends when the node does
// and KillTweensOf(node) finds it.

#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"

#include <cmath>

namespace quorvane {
namespace {

// Angles about x, y and z, recomputed from the quaternion at each call. The y angle comes out
// within -90 to 90, so a plain yaw of 170 reads back as roughly (180, 10, 180): the same rotation
// in other numbers.
glm::vec3 EulerDegrees(const Node& node) {
    return glm::degrees(glm::eulerAngles(node.LocalRotation()));
}

// Takes degrees in the same axis order as EulerDegrees, so writing back what that returned
// restores the same rotation, up to rounding.
void SetEulerDegrees(Node& node, const glm::vec3& degrees) {
    node.SetLocalRotation(glm::quat(glm::radians(degrees)));
}

// Measures the heading of the rotated z axis, which covers the full circle from -180 to 180,
// unlike the y angle of EulerDegrees. A quarter turn about y carries (0, 0, 1) to (1, 0, 0), and
// atan2(1, 0) gives 90. Pitch tilts the axis but leaves this heading alone until the axis points
// straight up or down.
float YawDegrees(const Node& node) {
    const glm::vec3 forward = node.LocalRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// Keeps the caller's tween type, so the public methods can return a ValueTween or OffsetTween for
// further chaining. The lambdas below hold the node by reference, so a tween built from them must
// pass through here to be tied to the node's lifetime.
template <class T>
T& Targeting(T& tween, Node& node) {
    return tween.SetTarget(node);
}

}  // namespace

// The target is in the parent's space. The getter is handed over uncalled, so this method itself
// does not read the position.
ValueTween<glm::vec3>& TweenRunner::Move(Node& node, const glm::vec3& to, float duration) {
    return Targeting(To<glm::vec3>([&node] { return node.LocalPosition(); },
                                   [&node](const glm::vec3& p) { node.SetLocalPosition(p); }, to, duration),
                     node);
}

// Reads and writes in world space, so the target does not depend on which parent the node has.
ValueTween<glm::vec3>& TweenRunner::MoveWorld(Node& node, const glm::vec3& to, float duration) {
    return Targeting(To<glm::vec3>([&node] { return node.WorldPosition(); },
                                   [&node](const glm::vec3& p) { node.SetWorldPosition(p); }, to, duration),
                     node);
}

ValueTween<glm::vec3>& TweenRunner::Scale(Node& node, const glm::vec3& to, float duration) {
    return Targeting(To<glm::vec3>([&node] { return node.LocalScale(); },
                                   [&node](const glm::vec3& s) { node.SetLocalScale(s); }, to, duration),
                     node);
}

// Works on three separate Euler angles, with the target in degrees. The angles read at the start
// can differ from those last set, as EulerDegrees explains; RotateQuaternion works without that
// conversion.
ValueTween<glm::vec3>& TweenRunner::Rotate(Node& node, const glm::vec3& eulerDegrees, float duration) {
    return Targeting(
        To<glm::vec3>([&node] { return EulerDegrees(node); },
                      [&node](const glm::vec3& e) { SetEulerDegrees(node, e); }, eulerDegrees, duration),
        node);
}

ValueTween<glm::quat>& TweenRunner::RotateQuaternion(Node& node, const glm::quat& to, float duration) {
    return Targeting(To<glm::quat>([&node] { return node.LocalRotation(); },
                                   [&node](const glm::quat& q) { node.SetLocalRotation(q); }, to, duration),
                     node);
}

// The start lies within -180 to 180, while the target is passed on as given, with no wrapping to
// the nearest turn here.
ValueTween<float>& TweenRunner::Yaw(Node& node, float degrees, float duration) {
    return Targeting(To<float>([&node] { return YawDegrees(node); },
                               [&node](const float& y) { node.SetLocalYaw(y); }, degrees, duration),
                     node);
}

// Has no node to target, so the caller must see that whatever the two functions capture outlives
// the tween, or set a target on the result. The node versions below do the latter.
OffsetTween& TweenRunner::Punch(OffsetTween::Getter get, OffsetTween::Setter set, const glm::vec3& punch,
                                float duration, int vibrato, float elasticity) {
    return Make<PunchTween>(std::move(get), std::move(set), punch, duration, vibrato, elasticity);
}

// Untargeted like Punch. Mind the argument order: here the duration comes before the vector, while
// Punch takes the vector first.
OffsetTween& TweenRunner::Shake(OffsetTween::Getter get, OffsetTween::Setter set, float duration,
                                const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Make<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato, randomness, fadeOut);
}

OffsetTween& TweenRunner::PunchPosition(Node& node, const glm::vec3& punch, float duration, int vibrato,
                                        float elasticity) {
    return Targeting(Punch([&node] { return node.LocalPosition(); },
                           [&node](const glm::vec3& p) { node.SetLocalPosition(p); }, punch, duration,
                           vibrato, elasticity),
                     node);
}

// The punch is in units of local scale, the same space the getter and setter use, and not a
// factor.
OffsetTween& TweenRunner::PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato,
                                     float elasticity) {
    return Targeting(
        Punch([&node] { return node.LocalScale(); }, [&node](const glm::vec3& s) { node.SetLocalScale(s); },
              punch, duration, vibrato, elasticity),
        node);
}

// The punch is in degrees about each axis, matching what EulerDegrees returns; radians here would
// make it about 57 times too weak.
OffsetTween& TweenRunner::PunchRotation(Node& node, const glm::vec3& punchDegrees, float duration,
                                        int vibrato, float elasticity) {
    return Targeting(Punch([&node] { return EulerDegrees(node); },
                           [&node](const glm::vec3& e) { SetEulerDegrees(node, e); }, punchDegrees, duration,
                           vibrato, elasticity),
                     node);
}

// The strength is given per axis in the parent's space, so a zero z is the way to ask for a shake
// within the parent's xy plane.
OffsetTween& TweenRunner::ShakePosition(Node& node, float duration, const glm::vec3& strength, int vibrato,
                                        float randomness, bool fadeOut) {
    return Targeting(Shake([&node] { return node.LocalPosition(); },
                           [&node](const glm::vec3& p) { node.SetLocalPosition(p); }, duration, strength,
                           vibrato, randomness, fadeOut),
                     node);
}

OffsetTween& TweenRunner::ShakeScale(Node& node, float duration, const glm::vec3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Targeting(
        Shake([&node] { return node.LocalScale(); }, [&node](const glm::vec3& s) { node.SetLocalScale(s); },
              duration, strength, vibrato, randomness, fadeOut),
        node);
}

// Reads and writes through the same Euler pair as PunchRotation, so the strength is in degrees
// too.
OffsetTween& TweenRunner::ShakeRotation(Node& node, float duration, const glm::vec3& strengthDegrees,
                                        int vibrato, float randomness, bool fadeOut) {
    return Targeting(Shake([&node] { return EulerDegrees(node); },
                           [&node](const glm::vec3& e) { SetEulerDegrees(node, e); }, duration,
                           strengthDegrees, vibrato, randomness, fadeOut),
                     node);
}

}  // namespace quorvane
