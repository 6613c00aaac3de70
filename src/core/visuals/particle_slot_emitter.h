#pragma once
// Emits single particles at fixed moments and angles of a looping particle system's cycle, on a ring round
// the node: a halo whose sparks appear in a set pattern. Each cycle turns the whole pattern by a random
// offset. With prewarm the first cycle is simulated ahead, so the ring starts full.
//
// The engine's particles take one start colour for a system, so the slots' colours are not applied.

#include "engine/gfx/color.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace quorvane {

class ParticleSystem;

struct ParticleEmissionSlot {
    Color color = Color::White();
    float time = 0;   // seconds into the cycle
    float angle = 0;  // degrees round the ring, from +x towards +z
};
BOOST_DESCRIBE_STRUCT(ParticleEmissionSlot, (), (color, time, angle))

struct ParticleSlotSettings {
    std::vector<ParticleEmissionSlot> slots;
    float radius = 1;
    float randomAngleRange = 0;  // degrees
    bool prewarm = true;
};
BOOST_DESCRIBE_STRUCT(ParticleSlotSettings, (), (slots, radius, randomAngleRange, prewarm))

class ParticleSlotEmitter : public Component {
  public:
    static constexpr float CYCLE_START_TIME = -1;
    static constexpr float PREWARM_STEP = 1.0f / 60.0f;

    explicit ParticleSlotEmitter(ParticleSlotSettings settings = {}) : _settings(std::move(settings)) {}

    void OnEnabled() override;
    void Update(float deltaTime) override;
    // A new cycle: nothing emitted yet, and a new turn of the pattern.
    void StartCycle();

    int EmittedThisCycle() const { return _emittedThisCycle; }

  private:
    void EmitPassedSlots();
    void Emit(const ParticleEmissionSlot& slot);
    void AdvanceClock(float deltaTime);

    ParticleSlotSettings _settings;
    ParticleSystem* _particleSystem = nullptr;
    float _cycleTime = 0;  // the system's time in its cycle, stepped with it
    float _previousTime = CYCLE_START_TIME;
    float _angleOffset = 0;
    int _emittedThisCycle = 0;
    BOOST_DESCRIBE_CLASS(ParticleSlotEmitter, (Component), (), (), (_settings))
};

}  // namespace quorvane
