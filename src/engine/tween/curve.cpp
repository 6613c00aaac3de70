#include "engine/tween/curve.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float kThird = 1.0f / 3.0f;

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// The segment from a to b at time t, as a cubic Bezier whose inner control points sit along the tangents.
float Segment(const CurveKey& a, const CurveKey& b, float t) {
    const float span = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;  // a step
    const float x1 = a.outWeight * span, x2 = span - b.inWeight * span;
    const float y1 = a.value + a.outTangent * x1, y2 = b.value - b.inTangent * (span - x2);
    const float x = t - a.time;
    float u = x / span;
    const bool weighted = std::abs(a.outWeight - kThird) > 1e-6f || std::abs(b.inWeight - kThird) > 1e-6f;
    if (weighted) {
        // Weighted keys bend time too, so the u whose x is t has to be searched for. x(u) only folds back
        // when the two weights add up to well over one, and bisection then still lands on a crossing.
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < 32; ++i) {
            u = 0.5f * (lo + hi);
            (Bezier(0.0f, x1, x2, span, u) < x ? lo : hi) = u;
        }
        u = 0.5f * (lo + hi);
    }
    return Bezier(a.value, y1, y2, b.value, u);
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    for (CurveKey& key : _keys) {
        key.inWeight = std::clamp(key.inWeight, 0.0f, 1.0f);
        key.outWeight = std::clamp(key.outWeight, 0.0f, 1.0f);
    }
}

Curve Curve::Linear() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

Curve Curve::EaseInOut() {
    return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0.0f;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    if (b.time - a.time <= 0.0f)
        return b.value;
    return Segment(a, b, time);
}

}  // namespace quorvane
