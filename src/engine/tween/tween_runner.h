#pragma once
// The tweens of one scene, stepped once a frame: a scene service (scene.Services().Set<TweenRunner>(...)).
//
// Everything that makes a tween returns it by reference, to be configured in the same expression and kept
// as a TweenHandle; the runner owns it until it ends. A tween takes its first step on the frame after
// the one that made it, so a zero delay never runs inside the call that asked for it, and a tween made
// from inside a callback waits for the next step. Tweens of a node end with the node.

#include "engine/tween/shake.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/value_tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace quorvane {

class IFadable;
class ITintable;
class Node;
class Sequence;
struct FrameTime;

class TweenRunner {
  public:
    // With a clock, "the frame after" is counted in its frames; without one, in steps.
    explicit TweenRunner(const FrameTime* clock = nullptr, std::uint32_t seed = 1);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    void Step(float delta, float unscaledDelta);
    void Step(const FrameTime& time);

    // Any value with a getter and a setter.
    template <class T>
    ValueTween<T>& To(std::type_identity_t<std::function<T()>> get,
                      std::type_identity_t<std::function<void(const T&)>> set, T to, float duration) {
        return Make<ValueTween<T>>(std::move(get), std::move(set), to, duration);
    }
    // A value that only exists in the callback: counts, progress bars, anything drawn from a number.
    template <class T>
    ValueTween<T>& Value(T from, T to, float duration,
                         std::type_identity_t<std::function<void(const T&)>> onValue) {
        auto& tween = Make<ValueTween<T>>(nullptr, std::move(onValue), to, duration);
        tween.StartAt(from);
        return tween;
    }

    // A node's transform; positions and rotations are local unless named otherwise.
    ValueTween<glm::vec3>& Move(Node& node, const glm::vec3& to, float duration);
    ValueTween<glm::vec3>& MoveWorld(Node& node, const glm::vec3& to, float duration);
    ValueTween<glm::vec3>& Scale(Node& node, const glm::vec3& to, float duration);
    ValueTween<glm::vec3>& Scale(Node& node, float to, float duration) {
        return Scale(node, glm::vec3(to), duration);
    }
    // Euler angles in degrees, blended as numbers, so that a turn may go past 180 or round several times.
    ValueTween<glm::vec3>& Rotate(Node& node, const glm::vec3& eulerDegrees, float duration);
    ValueTween<glm::quat>& RotateQuaternion(Node& node, const glm::quat& to, float duration);
    // About +y, in degrees; positive turns +z towards +x.
    ValueTween<float>& Yaw(Node& node, float degrees, float duration);

    OffsetTween& PunchPosition(Node& node, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    OffsetTween& PunchScale(Node& node, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    OffsetTween& PunchRotation(Node& node, const glm::vec3& punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    OffsetTween& ShakePosition(Node& node, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    OffsetTween& ShakeScale(Node& node, float duration, const glm::vec3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    OffsetTween& ShakeRotation(Node& node, float duration, const glm::vec3& strengthDegrees, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    // The same for any vector with a getter and a setter, such as a widget's anchored position.
    OffsetTween& Punch(OffsetTween::Getter get, OffsetTween::Setter set, const glm::vec3& punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f);
    OffsetTween& Shake(OffsetTween::Getter get, OffsetTween::Setter set, float duration,
                       const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);

    ValueTween<float>& Fade(IFadable& target, float to, float duration);
    ValueTween<Color>& Tint(ITintable& target, const Color& to, float duration);

    Sequence& CreateSequence();
    // Calls back after some seconds of game time, or of real time; never before the next frame.
    Tween& DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false,
                       const Trackable* owner = nullptr);

    // Every tween that animates the target, or else every tween; returns how many it killed. Only tweens
    // of the runner itself: those inside a sequence go with their sequence.
    int KillTweensOf(const Trackable& target, bool complete = false);
    int KillAll(bool complete = false);

    std::size_t ActiveCount() const;
    TweenRandom& Random() { return _random; }

  private:
    friend class Sequence;

    template <class T, class... Args>
    T& Make(Args&&... args) {
        auto tween = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& made = *tween;
        Register(std::move(tween));
        return made;
    }
    void Register(std::unique_ptr<Tween> tween);
    // Hands a tween over to a sequence.
    std::unique_ptr<Tween> Detach(Tween& tween);
    std::uint64_t CurrentFrame() const;
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);

    const FrameTime* _clock;
    std::uint64_t _steps = 0;
    TweenRandom _random;
    std::vector<std::unique_ptr<Tween>> _tweens;  // empty slots are tweens handed to a sequence
};

}  // namespace quorvane
