/*
 * Works out the points of a LineRenderer on the same node: a closed rounded square in the node's
 * own space, or a waving line in world space. The square is built when BuildSquare is called,
 * while the snake is built again on every Update. Play and SetExtended set where the growth should
 * go and its delay; Update moves it there. Within Update the node is aimed first, because the
 * points are laid along its world axes afterwards.
 */
#include "core/visuals/line_shapes.h"

#include "engine/gfx/line_renderer.h"
#include "engine/scene/node.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

// The rotation a world matrix applies, with its scale taken out.
glm::quat RotationOf(const glm::mat4& world) {
    // The first three columns are the node's axes, each as long as its scale, so normalising
    // leaves the turn alone. No axis may be scaled to 0, as it would have no direction left.
    return glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                                    glm::normalize(glm::vec3(world[2]))));
}

}  // namespace

std::vector<glm::vec3> RoundedSquarePoints(float size, float cornerRadius, int cornerPoints) {
    // One point a corner would divide by zero; two is the least that keeps a corner's two ends.
    const int n = std::max(2, cornerPoints);
    // Corner centres lie this far from the middle on both axes, so the radius should be at most
    // half the size. Size 4, radius 1 and two points a corner give h = 1, and the list begins (2,
    // 0, 1), (1, 0, 2), (-1, 0, 2).
    const float h = size / 2 - cornerRadius;
    const glm::vec2 centres[] = {{h, h}, {-h, h}, {-h, -h}, {h, -h}};
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(4 * n));
    for (int corner = 0; corner < 4; ++corner)
        for (int j = 0; j < n; ++j) {
            const float degrees =
                90.0f * static_cast<float>(corner) + static_cast<float>(j) / (n - 1) * 90.0f;
            const float angle = glm::radians(degrees);
            const glm::vec2 p = centres[corner] + glm::vec2(std::cos(angle), std::sin(angle)) * cornerRadius;
            points.emplace_back(p.x, 0.0f, p.y);
        }
    return points;
}

void RoundedSquareLineRenderer::BuildSquare() {
    auto* line = GetNode().GetComponent<LineRenderer>();
    if (line == nullptr)
        return;
    line->SetWorldSpace(false);
    line->SetPoints(RoundedSquarePoints(_squareSize, _cornerRadius, _cornerPointsCount));
    // The first point is not repeated at the end of the list, so the loop draws the last side.
    line->Style().loop = true;
}

SnakeLineRenderer::SnakeLineRenderer(SnakeLineSettings settings, Node* target)
    : _settings(settings), _targetNode(target), _growCurve(Curve::EaseInOut()) {}

void SnakeLineRenderer::OnCreated() {
    if (_targetNode == nullptr && !_target.empty())
        _targetNode = GetNode().Find(_target);
}

void SnakeLineRenderer::Play() {
    _delay = _settings.startDelay;
    _progress = 0;
    _targetProgress = 1;
}

// The start delay applies when growing from fully retracted; a line turned round halfway goes on
// from its present length.
void SnakeLineRenderer::SetExtended(bool extended) {
    _targetProgress = extended ? 1.0f : 0.0f;
    if (extended && _progress <= 0)
        _delay = _settings.startDelay;
}

void SnakeLineRenderer::Update(float deltaTime) {
    Node& node = GetNode();
    _time += deltaTime;
    const glm::vec3 origin = node.WorldPosition();
    if (_targetNode != nullptr) {
        const glm::vec3 toTarget = _targetNode->WorldPosition() - origin;
        // Compares the squared distance, so a target within 0.01 units gives no direction and the
        // node keeps its rotation.
        if (glm::dot(toTarget, toTarget) > 1e-4f) {
            // The right axis turns towards the target in the world, whatever the parents' turn.
            const glm::quat aim = glm::rotation(glm::vec3(1, 0, 0), glm::normalize(toTarget));
            const glm::quat parent =
                node.Parent() != nullptr ? RotationOf(node.Parent()->WorldMatrix()) : glm::quat(1, 0, 0, 0);
            // World rotation is the parent's times the local one, so the parent's is undone to
            // leave the aim.
            node.SetLocalRotation(glm::inverse(parent) * aim);
        }
    }

    // The frame that uses up the delay does not grow the line; growth begins on the next one.
    if (_delay > 0) {
        _delay -= deltaTime;
    } else if (_settings.growDuration <= 0) {
        _progress = _targetProgress;
    } else {
        const float step = deltaTime / _settings.growDuration;
        // Stops at the target instead of passing it: a step of 0.2 from 0.9 ends at 1. Once they
        // are equal the second branch keeps it there.
        _progress = _progress < _targetProgress ? std::min(_targetProgress, _progress + step)
                                                : std::max(_targetProgress, _progress - step);
    }
    // Stretches progress over the curve's whole length: with a last key at 2, progress 0.5 reads
    // the curve at 1. An empty curve, or one ending near 0, is read as if it ended at 1.
    const float lastKey = _growCurve.Empty() ? 1.0f : _growCurve.Keys().back().time;
    const float growth = _growCurve.Evaluate(_progress * (lastKey <= 1e-4f ? 1.0f : lastKey));
    _animation = _settings.animAtRetracted +
                 (_settings.animAtExtended - _settings.animAtRetracted) * std::clamp(growth, 0.0f, 1.0f);

    // At least two points, as count - 1 is a divisor below.
    const int count = std::max(2, _settings.pointCount);
    float reach = 1;
    const float fullLength = _settings.segmentLength * static_cast<float>(count - 1);
    // Shortens the line to end about where a nearer target is: at distance 3 with a full length of
    // 6, reach is 0.5.
    if (_targetNode != nullptr && fullLength > 1e-4f)
        reach = std::clamp(glm::length(_targetNode->WorldPosition() - origin) / fullLength, 0.0f, 1.0f);
    // Rounding up shows a second point as soon as there is any growth. With 11 points and both
    // reach and growth at 0.5, ceil(2.5) + 1 shows 4.
    const int shown =
        std::clamp(static_cast<int>(std::ceil(reach * growth * static_cast<float>(count - 1))) + 1, 1, count);
    _shown = static_cast<std::size_t>(shown);
    auto* line = node.GetComponent<LineRenderer>();
    if (reach * growth <= 0) {
        // Fully retracted: the root alone is left, so the last extended shape does not stay on screen.
        if (line != nullptr && line->Points().size() > 1)
            line->SetPoints({line->Points().front()});
        return;
    }

    const float phase = _settings.animate ? static_cast<float>(_time) : 0.0f;
    // The points are in the world, so they follow the node's axes there.
    const glm::quat rotation = RotationOf(node.WorldMatrix());
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0), up = rotation * glm::vec3(0, 1, 0);
    // The sideways direction of the wave: the node's up at angle 0, its z axis at 90 degrees.
    const glm::vec3 wave = glm::angleAxis(glm::radians(_settings.waveAngle), right) * up;
    std::vector<glm::vec3> points;
    points.reserve(_shown);
    for (int i = 0; i < shown; ++i) {
        // Measured against the full count, not the shown one, so points already out do not shift
        // as more appear.
        const float s = static_cast<float>(i) / static_cast<float>(count - 1);
        // The factor s keeps the root still and lets the swing widen to bendStrength at the tip.
        // At frequency 1 and phase 0, s = 0.25 gives a quarter of bendStrength.
        const float bend =
            _settings.bendStrength * s *
            std::sin(_settings.bendFrequency * glm::two_pi<float>() * s - phase * _settings.waveSpeed);
        points.push_back(origin + right * (_settings.segmentLength * static_cast<float>(i)) + wave * bend);
    }
    if (line != nullptr) {
        line->SetWorldSpace(true);
        line->SetPoints(std::move(points));
    }
}

}  // namespace quorvane
