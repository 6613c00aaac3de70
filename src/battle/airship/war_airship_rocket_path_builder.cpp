// The path simulation of a rocket's flight: fixed steps of SampleDt through the straight part, the loop,
// the counter-turn and the homing approach, with the turn rate and the speed changing no faster than
// their limits allow.

#include "battle/airship/flat_angles.h"
#include "battle/airship/war_airship_rocket_flight.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

using namespace flat_angles;

// Lands exactly on the target once it is within maxDelta, so a rate or speed settles there instead
// of swinging around it.
float MoveTowards(float current, float target, float maxDelta) {
    return std::fabs(target - current) <= maxDelta ? target
                                                   : current + std::copysign(maxDelta, target - current);
}

// Into [0, 360).
float Repeat360(float degrees) {
    // fmod keeps the sign of its input, so a negative rest is lifted by one turn: -30 becomes 330,
    // while 400 becomes 40.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

WarAirshipRocketFlight::Path WarAirshipRocketFlight::Build(const glm::vec3& start, const glm::vec3& impact,
                                                           const glm::vec3& forward, float centerLead) const {
    constexpr float dt = SampleDt;
    glm::vec3 heading = Flat(forward);
    heading = glm::dot(heading, heading) < 0.0001f ? Forward : glm::normalize(heading);
    const float sign = SideSign < 0 ? -1.0f : 1.0f;
    const float loopDegrees = std::max(LoopTurns, 0.0f) * 360.0f;
    const float counterDegrees = std::max(CounterTurns, 0.0f) * 360.0f;
    float straightLeft = std::max(StraightDistance, MinStraightDistance);

    // Speeds and rates scale by s and accelerations by s squared, so the turning radius v / omega
    // and the stopping angle omega * omega / 2a keep their values. A faster flight therefore bends
    // much like a slow one.
    const float s = SpeedScale;
    const float maxAngularSpeed = MaxAngularSpeed * s;
    const float openingRate = std::clamp(TurnDegreesPerSecond * s, MinTurnRate * s, MaxAngularSpeed * s);
    const float lateRate =
        std::clamp(std::max(LateRateScale, 0.5f) * openingRate, MinTurnRate * s, maxAngularSpeed);
    const float maxSpeed = Speed * s;
    const float angularAcceleration = MaxAngularAcceleration * s * s;
    const float speedChange = MaxSpeedChange * s * s;
    const float homingRate = HomingTurnRate * s;

    Path path;
    const std::size_t steps = static_cast<std::size_t>(MaxFlightTime / dt) + 2;
    path.Points.reserve(steps);
    path.Tangents.reserve(steps);
    path.Times.reserve(steps);
    const auto record = [&](const glm::vec3& point, float time) {
        path.Points.push_back(point);
        path.Tangents.push_back(heading);
        path.Times.push_back(time);
    };

    glm::vec3 p = Flat(start + heading * std::max(centerLead, 0.0f));
    record(p, 0);
    float loopTurned = 0, counterTurned = 0, omega = 0, v = maxSpeed, t = 0;
    bool loopComplete = loopDegrees <= 0;
    while (t < MaxFlightTime) {
        const glm::vec3 toImpact = Flat(impact - p);
        const float distance = glm::length(toImpact);
        loopComplete = loopComplete || loopTurned >= loopDegrees;
        const bool straightDone = straightLeft <= 0;
        const bool counterDone = counterTurned >= counterDegrees;
        // Within one step of the impact the path closes on it exactly and adds only the share of a
        // step still needed: half a step's distance left adds half of dt.
        if (straightDone && loopComplete && counterDone && distance <= v * dt) {
            record(Flat(impact), v > 0 ? t + distance / v : t);
            break;
        }
        // The degrees still turned while braking to zero: at 400 degrees per second, braking by
        // 2000 per second squared, that is 160000 / 4000 = 40.
        const float stoppingAngle = omega * omega / (2.0f * angularAcceleration);
        const float toImpactAngle = Signed(heading, toImpact);
        // Near its end the loop may stop early, once the impact is so close ahead on the turning
        // side that braking brings the heading round to it. Repeat360 makes an impact just passed,
        // at -10, count as 350 degrees still to turn, not as 10.
        if (straightDone && !loopComplete && loopDegrees - LoopEarlyExitDegrees <= loopTurned &&
            Repeat360(sign * toImpactAngle) <= stoppingAngle + AlignDegrees)
            loopComplete = true;

        float targetOmega = 0, targetV = maxSpeed;
        if (!straightDone) {
            straightLeft -= v * dt;
        } else if (!loopComplete) {
            const float rate = loopTurned < OpeningTurnDegrees ? openingRate : lateRate;
            // With no counter-turn to follow and the impact on the turning side, the loop keeps
            // its rate to the end, as homing takes over at once.
            const bool impactOnTurningSide = counterDegrees <= 0 && sign * toImpactAngle > 0;
            // If braking ends short of the full loop, omega and the stopping angle are both zero,
            // so the rate is asked for again and the loop still completes.
            targetOmega = loopDegrees - loopTurned <= stoppingAngle && !impactOnTurningSide ? 0 : sign * rate;
        } else if (!counterDone) {
            targetOmega = counterDegrees - counterTurned <= stoppingAngle ? 0 : -sign * lateRate;
        } else {
            targetV = GetHomingSpeed(heading, toImpact, maxSpeed, homingRate);
            targetOmega = GetHomingAngularSpeed(p, heading, toImpact, targetV / glm::radians(homingRate),
                                                homingRate, angularAcceleration);
        }

        omega = std::clamp(MoveTowards(omega, targetOmega, angularAcceleration * dt), -maxAngularSpeed,
                           maxAngularSpeed);
        v = MoveTowards(v, targetV, speedChange * dt);

        const float turn = omega * dt;
        // Only turning in the phase's own direction counts. While omega still carries the loop's
        // spin into the counter-turn, nothing is added to counterTurned.
        if (straightLeft <= 0 && !loopComplete)
            loopTurned += std::max(0.0f, sign * turn);
        else if (loopComplete && counterTurned < counterDegrees)
            counterTurned += std::max(0.0f, -sign * turn);

        // The heading turns before the point moves, so a recorded tangent is the direction of the
        // step that led to its point.
        heading = Rotate(heading, turn);
        p += heading * v * dt;
        t += dt;
        record(p, t);
    }
    path.Duration = path.Times.back();
    path.StartHeight = start.y;
    path.EndHeight = impact.y;
    return path;
}

// Aims at where a moving target will be when the rocket arrives. The flight time depends on the
// aim point and the aim point on the flight time, so the two are brought together by repeated
// builds.
WarAirshipRocketFlight::Path WarAirshipRocketFlight::Build(const glm::vec3& start, const glm::vec3& impact,
                                                           const glm::vec3& forward, float centerLead,
                                                           const glm::vec3& impactVelocity) const {
    Path best = Build(start, impact, forward, centerLead);
    float estimate = best.Duration;
    // The path without lead is scored as wrong by its whole duration, so a candidate replaces it
    // as soon as its own mismatch is smaller.
    float bestError = estimate;
    if (glm::dot(impactVelocity, impactVelocity) < 0.0001f)
        return best;
    for (int i = 0; i < LeadIterations; ++i) {
        Path candidate = Build(start, impact + impactVelocity * estimate, forward, centerLead);
        const float duration = candidate.Duration;
        if (std::fabs(duration - estimate) < bestError) {
            bestError = std::fabs(duration - estimate);
            best = std::move(candidate);
        }
        // Moves only part of the way to the new duration: from 2.0 towards 2.4, a damping of 0.5
        // would give 2.2. The closest match is kept, as the last one need not be the best.
        estimate += (duration - estimate) * LeadDamping;
    }
    return best;
}

}  // namespace quorvane
