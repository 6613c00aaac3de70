#pragma once
// Lines drawn from a few numbers: a square with rounded corners in the node's x-z plane, and a snake that
// grows from its node along the node's right axis, waves as it goes and can aim at a target and stop there.

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace quorvane {

class LineRenderer;
class Node;

// cornerPoints points per corner, at least 2; the outline is closed.
std::vector<glm::vec3> RoundedSquarePoints(float size, float cornerRadius, int cornerPoints);

class RoundedSquareLineRenderer : public Component {
  public:
    RoundedSquareLineRenderer(float size = 2, float cornerRadius = 0.2f, int cornerPoints = 5)
        : _squareSize(size), _cornerRadius(cornerRadius), _cornerPointsCount(cornerPoints) {}
    void OnCreated() override { BuildSquare(); }
    void BuildSquare();

  private:
    float _squareSize;
    float _cornerRadius;
    int _cornerPointsCount;
    BOOST_DESCRIBE_CLASS(RoundedSquareLineRenderer, (Component), (), (),
                         (_squareSize, _cornerRadius, _cornerPointsCount))
};

// The fields as a scene authors them, each with the description the authors read.
struct SnakeLineSettings {
    int pointCount = 30;          // Number of points in the line
    float segmentLength = 0.25f;  // Distance between points
    float bendStrength = 0.5f;    // Bend amplitude
    float bendFrequency = 1.5f;   // Bend frequency
    float waveSpeed = 1;          // Wave animation speed
    bool animate = true;          // If disabled, the bend stays static
    float waveAngle = 90;         // Rotation of the wave plane around the line direction (degrees)
    float startDelay = 0;         // Delay before the animation starts
    float growDuration = 1;       // Seconds the curve plays over (0 = start, growDuration = end)
    float animAtRetracted = 1;    // _Animation value when fully retracted
    float animAtExtended = 0;     // _Animation value when fully extended
};
BOOST_DESCRIBE_STRUCT(SnakeLineSettings, (),
                      (pointCount, segmentLength, bendStrength, bendFrequency, waveSpeed, animate, waveAngle,
                       startDelay, growDuration, animAtRetracted, animAtExtended))

class SnakeLineRenderer : public Component {
  public:
    // Line rotates towards this point and grows only up to it: the target, when there is one. The grow
    // curve eases in and out.
    explicit SnakeLineRenderer(SnakeLineSettings settings = {}, Node* target = nullptr);

    // A template names the target by its path under the node (none: the line grows its full length).
    void OnCreated() override;
    void Start() override { Play(); }
    void Update(float deltaTime) override;

    void Play();
    void SetExtended(bool extended);
    // What the line's shader reads as its "_Animation" amount: retracted to extended as it grows.
    float AnimationValue() const { return _animation; }
    std::size_t ShownPoints() const { return _shown; }

  private:
    SnakeLineSettings _settings;
    std::string _target;
    Node* _targetNode;
    Curve _growCurve;
    float _delay = 0;
    float _progress = 0;
    float _targetProgress = 1;
    double _time = 0;
    float _animation = 1;
    std::size_t _shown = 0;
    BOOST_DESCRIBE_CLASS(SnakeLineRenderer, (Component), (), (), (_settings, _target))
};

}  // namespace quorvane
