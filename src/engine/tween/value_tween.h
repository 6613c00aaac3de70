#pragma once
// A tween of one value reached through a getter and a setter: a float, a vector, a colour, a count or a
// rotation. The start is read when play reaches the end of the delay, so a tween appended to a sequence
// carries on from wherever the tweens before it left the value.

#include "engine/gfx/color.h"
#include "engine/tween/tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <functional>

namespace quorvane {

// How each kind of value blends, adds up and repeats. The end is returned exactly at t = 1.
template <class T>
struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Times(const T& a, const T& b, int n) { return a + (b - a) * static_cast<float>(n); }
};

template <>
struct TweenMath<int> {
    // Counts show whole numbers all the way, rounded half away from zero.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
    static int Times(int a, int b, int n) { return a + (b - a) * n; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        if (t == 1.0f)
            return b;
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Times(const Color& a, const Color& b, int n) {
        const float k = static_cast<float>(n);
        return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
    }
};

// Rotations take the short way; a relative end turns further by the given rotation.
template <>
struct TweenMath<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        return t == 1.0f ? b : glm::slerp(a, b, t);
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return b * a; }
    static glm::quat Times(const glm::quat& a, const glm::quat& b, int n) {
        const glm::quat turn = b * glm::inverse(a);
        return glm::angleAxis(glm::angle(turn) * static_cast<float>(n), glm::axis(turn)) * a;
    }
};

template <class T>
class ValueTween : public TweenOf<ValueTween<T>> {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(TweenRunner& runner, Getter get, Setter set, const T& to, float duration)
        : TweenOf<ValueTween<T>>(runner, duration), _get(std::move(get)), _set(std::move(set)), _to(to) {}

    // Starts here instead of at the current value, and shows it at once.
    ValueTween& From(const T& from) {
        StartAt(from);
        if (_set)
            _set(from);
        return *this;
    }
    // The end is the start plus the given value.
    ValueTween& Relative(bool relative = true) {
        _relative = relative;
        return *this;
    }
    // Starts here without touching the value before play begins.
    void StartAt(const T& from) {
        _from = from;
        _hasFrom = true;
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

  protected:
    void Begin() override {
        _start = _hasFrom || !_get ? _from : _get();
        _end = _relative ? TweenMath<T>::Add(_start, _to) : _to;
    }
    void Render(int loop, double position) override {
        const float t = this->Progress(loop, position);
        if (this->_loopType != LoopType::Incremental || loop == 0) {
            _set(TweenMath<T>::Lerp(_start, _end, t));
            return;
        }
        const T from = TweenMath<T>::Times(_start, _end, loop);
        _set(TweenMath<T>::Lerp(from, TweenMath<T>::Times(_start, _end, loop + 1), t));
    }

  private:
    Getter _get;
    Setter _set;
    T _to;
    T _from{};
    T _start{}, _end{};
    bool _hasFrom = false;
    bool _relative = false;
};

}  // namespace quorvane
