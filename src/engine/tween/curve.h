#pragma once
// A key-frame curve: values at times, joined by cubic segments shaped by each key's tangents.
//
// Authored curves serve as custom eases (time and value both run 0 to 1) and as plain functions of
// time, such as how far a flying icon has turned towards its target. A key's weights say how far along
// the segment its tangent reaches; a third, the default, gives the ordinary Hermite segment. Before the
// first key and after the last the curve holds their values.

#include <vector>

namespace quorvane {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
};

class Curve {
  public:
    Curve() = default;
    // Keys in any order; they are sorted by time, equal times keeping their given order.
    explicit Curve(std::vector<CurveKey> keys);

    // Straight from (0, 0) to (1, 1).
    static Curve Linear();
    // Flat tangents at both ends: starts and stops gently.
    static Curve EaseInOut();

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

  private:
    std::vector<CurveKey> _keys;
};

}  // namespace quorvane
