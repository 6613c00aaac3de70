#pragma once
// The three collider shapes, authored in the node's own space.

#include "engine/physics/collider.h"

namespace quorvane {

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _radius(radius) {}
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    // The radius grows with the node's largest scale.
    Shape WorldShape() const override;

  private:
    glm::vec3 _center;
    float _radius;
};

enum class Axis { X, Y, Z };

class CapsuleCollider : public Collider {
  public:
    // Height is end to end, caps included.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y,
                             const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _radius(radius), _height(height), _axis(axis) {}
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    Axis Direction() const { return _axis; }
    void SetDirection(Axis axis) { _axis = axis; }
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    // The height scales along its axis, the radius with the larger of the other two scales.
    Shape WorldShape() const override;

  private:
    glm::vec3 _center;
    float _radius;
    float _height;
    Axis _axis;
};

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f))
        : _center(center), _size(size) {}
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    // Turned and scaled with the node.
    Shape WorldShape() const override;

  private:
    glm::vec3 _center;
    glm::vec3 _size;
};

}  // namespace quorvane
