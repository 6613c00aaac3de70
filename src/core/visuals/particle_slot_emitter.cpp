/*
 * Keeps its own copy of the particle system's cycle clock and emits a particle for each slot whose
 * time that clock has passed since the last check. OnEnabled restarts the system and the clock
 * together, and with prewarm runs one duration of fixed steps at once. After that Update advances
 * the clock and emits. Both paths share EmitPassedSlots, which also begins the next cycle when the
 * clock wraps.
 */
#include "core/visuals/particle_slot_emitter.h"

#include "engine/gfx/particle_system.h"
#include "engine/platform/uniform_random.h"
#include "engine/scene/node.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace quorvane {

void ParticleSlotEmitter::OnEnabled() {
    _particleSystem = GetNode().GetComponent<ParticleSystem>();
    if (_particleSystem == nullptr)
        return;
    _particleSystem->Stop(true);
    _particleSystem->Play();
    _cycleTime = 0;
    StartCycle();
    if (_settings.prewarm) {
        const float duration = _particleSystem->Settings().duration;
        // Rounded up to cover the whole duration: 0.51 s takes 31 steps.
        const auto steps = static_cast<int>(std::ceil(duration / PREWARM_STEP));
        for (int i = 0; i < steps; ++i) {
            // Emitting comes before the step, so that new particles age with the rest.
            EmitPassedSlots();
            _particleSystem->Step(PREWARM_STEP);
            AdvanceClock(PREWARM_STEP);
        }
    }
}

void ParticleSlotEmitter::StartCycle() {
    // A start below zero lets a slot at time 0 pass the strict comparison in EmitPassedSlots.
    _previousTime = CYCLE_START_TIME;
    _angleOffset = UniformRandom::Cosmetic().Range(0.0f, _settings.randomAngleRange);
    _emittedThisCycle = 0;
}

void ParticleSlotEmitter::AdvanceClock(float deltaTime) {
    const float duration = _particleSystem->Settings().duration;
    _cycleTime += deltaTime;
    // The remainder is kept, so the clock does not drift: with a duration of 2, 2.01 becomes 0.01.
    // With a duration of 0 it never wraps.
    if (duration > 0 && _cycleTime >= duration)
        _cycleTime = std::fmod(_cycleTime, duration);
}

void ParticleSlotEmitter::Update(float deltaTime) {
    if (_particleSystem == nullptr)
        return;
    // The system has stepped already this frame (it comes first on the node); follow its clock.
    AdvanceClock(deltaTime);
    EmitPassedSlots();
}

void ParticleSlotEmitter::EmitPassedSlots() {
    const float now = _cycleTime;
    // Going from 1.95 to 0.01, a slot at 1.98 goes out first with the old angle offset, then one
    // at 0 with the new.
    if (now < _previousTime) {
        // The cycle wrapped: what was left of the old one first.
        for (const ParticleEmissionSlot& slot : _settings.slots)
            if (slot.time > _previousTime)
                Emit(slot);
        StartCycle();
    }
    for (const ParticleEmissionSlot& slot : _settings.slots)
        if (slot.time > _previousTime && slot.time <= now)
            Emit(slot);
    _previousTime = now;
}

void ParticleSlotEmitter::Emit(const ParticleEmissionSlot& slot) {
    const float angle = glm::radians(slot.angle + _angleOffset);
    const glm::vec3 local = glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * _settings.radius;
    _particleSystem->EmitOne(glm::vec3(GetNode().WorldMatrix() * glm::vec4(local, 1.0f)));
    ++_emittedThisCycle;
}

}  // namespace quorvane
