#pragma once
// The shape of one war-airship rocket's flight, drawn at launch, and the path it makes: a short straight
// launch, a loop to the rocket's side, an optional counter-turn and a homing approach that ends on the
// impact point. The path is simulated once with a fixed step, in the ground plane, and then only played
// back, its height interpolated from launch to impact; rockets do not steer while they fly.
//
// Angles are in degrees, turn rates in degrees per second, speeds in units per second. A positive turn
// goes from the heading towards +x when the heading is +z.

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include <vector>

namespace quorvane {

enum class WarAirshipRocketStyle : std::int32_t {
    TightHook = 0,
    TightCircle = 1,
    CircleAndHalf = 2,
    SCurve = 3,
    QuickHook = 4,
    QuickArc = 5,
};
BOOST_DESCRIBE_ENUM(WarAirshipRocketStyle, TightHook, TightCircle, CircleAndHalf, SCurve, QuickHook, QuickArc)

struct WarAirshipRocketFlight {
    struct FloatRange {
        float min;
        float max;
    };

    // The played-back flight: flat points, flat unit headings and their times from launch.
    struct Path {
        std::vector<glm::vec3> Points;
        std::vector<glm::vec3> Tangents;
        std::vector<float> Times;
        float Duration = 0;
        float StartHeight = 0;
        float EndHeight = 0;

        // Progress is clamped into [0, 1]; an empty path gives the origin facing +z.
        void Sample(float progress, glm::vec3& position, glm::vec3& tangent) const;
        glm::vec3 WithHeight(glm::vec3 flat, float progress) const;
    };

    static constexpr float Speed = 7.5f;
    static constexpr float SampleDt = 0.02f;
    static constexpr float MaxFlightTime = 6.0f;
    static constexpr float MaxAngularSpeed = 540.0f;
    static constexpr float MaxAngularAcceleration = 3600.0f;
    static constexpr float MinTurnRate = 270.0f;
    static constexpr float HomingTurnRate = 530.0f;
    static constexpr float HomingRadiusMargin = 1.05f;
    static constexpr float OpeningTurnDegrees = 90.0f;
    static constexpr float MinStraightDistance = 0.15f;
    static constexpr float MinLateRateScale = 0.85f;
    static constexpr float MaxLateRateScale = 1.15f;
    static constexpr float LoopEarlyExitDegrees = 120.0f;
    static constexpr float AlignDegrees = 3.0f;
    static constexpr float MinSpeedScale = 0.6f;
    static constexpr float ArcSpeedMargin = 0.9f;
    static constexpr float MaxSpeedChange = 30.0f;
    static constexpr float LeadDamping = 0.6f;
    static constexpr int LeadIterations = 6;

    float SideSign = 1;  // -1 loops to the left, +1 to the right
    float LoopTurns = 0;
    float TurnDegreesPerSecond = 0;
    float StraightDistance = 0;
    float LateRateScale = 1;
    float CounterTurns = 0;
    float SpeedScale = 0;

    // The style's ranges (an unknown style flies a tight hook), with the straight part scaled afterwards.
    static WarAirshipRocketFlight Create(WarAirshipRocketStyle style, float sideSign, float straightScale,
                                         float speedScale);
    // Draws, in this order, the loop, the turn rate, the straight part, the late-rate scale and the
    // counter-turn from RandomService's default stream; the speed scale is left at 0.
    static WarAirshipRocketFlight FlightOf(float sideSign, FloatRange loopTurns,
                                           FloatRange turnDegreesPerSecond, FloatRange straightDistance,
                                           FloatRange counterTurns);

    Path Build(const glm::vec3& start, const glm::vec3& impact, const glm::vec3& forward,
               float centerLead) const;
    // Aims ahead of a moving impact point, so the rocket lands where the point will be when it arrives.
    Path Build(const glm::vec3& start, const glm::vec3& impact, const glm::vec3& forward, float centerLead,
               const glm::vec3& impactVelocity) const;

    // The speed at which a turn at the homing rate still meets the impact, within the speed limits.
    static float GetHomingSpeed(const glm::vec3& heading, const glm::vec3& toImpact, float maxSpeed,
                                float homingTurnRate);
    // 0 while the impact lies inside the turning circle (fly straight until it leaves it), else a turn
    // towards it that eases out as the heading lines up.
    static float GetHomingAngularSpeed(const glm::vec3& position, const glm::vec3& heading,
                                       const glm::vec3& toImpact, float homingRadius, float homingTurnRate,
                                       float maxAngularAcceleration);
    // The heading turned about world up, flattened and normalised.
    static glm::vec3 Rotate(const glm::vec3& heading, float degrees);
};

}  // namespace quorvane
