#pragma once
// Punches and shakes: offsets about the value a tween starts from, that end where they began.
//
// A punch swings towards a direction and back, each swing smaller, like a struck spring; elasticity 0
// never crosses the start, 1 swings as far to the other side. A shake jumps between random offsets,
// vibrato of them a second, each turned from the reverse of the last by up to `randomness` degrees, and
// only along the axes that have a strength; with fadeOut each is smaller than the one before. Shakes
// draw from the runner's own generator, so they never disturb the game's random numbers.

#include "engine/tween/tween.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvane {

// A small seeded generator for the visual randomness of tweens.
class TweenRandom {
  public:
    explicit TweenRandom(std::uint32_t seed) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t Next();
    float Range(float min, float max);  // uniform in [min, max)

  private:
    std::uint64_t _state = 0;
};

class OffsetTween : public TweenOf<OffsetTween> {
  public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    OffsetTween(TweenRunner& runner, Getter get, Setter set, float duration);
    const glm::vec3& Base() const { return _base; }

  protected:
    void Begin() override;
    void Render(int loop, double position) override;
    virtual void Prepare() {}
    virtual glm::vec3 Offset(float t) const = 0;

  private:
    Getter _get;
    Setter _set;
    glm::vec3 _base{0.0f};
};

class PunchTween : public OffsetTween {
  public:
    PunchTween(TweenRunner& runner, Getter get, Setter set, const glm::vec3& punch, float duration,
               int vibrato, float elasticity);

  protected:
    glm::vec3 Offset(float t) const override;

  private:
    glm::vec3 _punch;
    int _vibrato;
    float _elasticity;
};

class ShakeTween : public OffsetTween {
  public:
    ShakeTween(TweenRunner& runner, Getter get, Setter set, float duration, const glm::vec3& strength,
               int vibrato, float randomness, bool fadeOut);

    const std::vector<glm::vec3>& Points() const { return _points; }

  protected:
    void Prepare() override;
    glm::vec3 Offset(float t) const override;

  private:
    glm::vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    std::vector<glm::vec3> _points;  // from and back to zero
};

}  // namespace quorvane
