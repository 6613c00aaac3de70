#pragma once
// A scene's colliders: overlap queries, rays and point picks against them, and the trigger contacts
// that its step finds. No forces: nothing here moves anything.
//
// Queries see colliders where they stood at the last sync, which each step makes, the first query of a
// frame makes, and so does the first query after a collider was switched on; Sync() makes one at will.
// Results come nearest first, then in creation order, and a full buffer keeps the nearest, so that the
// same scene gives the same answers whatever the order it was built in.
//
// The world registers itself as its scene's service and must exist before the colliders that use it.

#include "engine/physics/layers.h"
#include "engine/physics/shapes.h"
#include "engine/physics/uniform_grid.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

class Collider;
class Scene;

enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;
};

struct PhysicsSettings {
    GroundRect field{{-50.0f, -50.0f}, {50.0f, 50.0f}};  // where the grid is fine; beyond it still works
    float cellSize = 1.0f;
};

class PhysicsWorld {
  public:
    PhysicsWorld(Scene& scene, PhysicsLayers layers, const PhysicsSettings& settings = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    const PhysicsLayers& Layers() const { return _layers; }

    // Each fills results with the colliders on the mask's layers that the shape touches and returns how
    // many. Nearest means to the centre of a sphere or box and to the first end of a capsule.
    std::size_t Overlap(const Shape& shape, LayerMask mask, std::span<Collider*> results,
                        QueryTriggers triggers = QueryTriggers::Include);
    std::size_t OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                              std::span<Collider*> results, QueryTriggers triggers = QueryTriggers::Include);
    std::size_t OverlapCapsule(const glm::vec3& a, const glm::vec3& b, float radius, LayerMask mask,
                               std::span<Collider*> results, QueryTriggers triggers = QueryTriggers::Include);
    std::size_t OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                           LayerMask mask, std::span<Collider*> results,
                           QueryTriggers triggers = QueryTriggers::Include);

    // The nearest collider that the ray meets; for picking from the camera.
    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      QueryTriggers triggers = QueryTriggers::Include);
    // The collider on the mask's layers that holds the point, the one whose centre is nearest when
    // several do; for picking a point of the ground.
    Collider* PickPoint(const glm::vec3& point, LayerMask mask,
                        QueryTriggers triggers = QueryTriggers::Include);

    // One physics step: finds the contacts of triggers, each swept from where it was at the last step,
    // and raises the exits and then the enters, in pair order.
    void Step();
    void Sync();

    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t ContactCount() const { return _contacts.size(); }

  private:
    friend class Collider;

    struct Entry {
        Collider* collider;  // null once switched off
        Shape shape;
        glm::vec3 center;
        std::uint32_t id;
        int layer;
        bool trigger;
    };
    struct Contact {
        std::uint64_t key;  // the lower id, then the higher
        Collider* first;
        Collider* second;
        std::uint8_t told = 0;  // which sides have heard the enter: an exit goes only to those
    };
    struct Found {
        float distance2;
        std::uint32_t id;
        Collider* collider;
    };

    std::uint32_t TakeId() { return ++_lastId; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    std::vector<Contact> Detach(Collider& collider);
    std::vector<Contact> TakeContactsOf(const Collider& collider);
    Contact* Current(std::uint64_t key);
    void EnsureSynced();
    void FindContacts(std::vector<Contact>& found);

    Scene& _scene;
    PhysicsLayers _layers;
    UniformGrid _grid;
    std::uint32_t _lastId = 0;
    std::vector<Collider*> _colliders;  // switched on, by id
    std::vector<Entry> _entries;        // the last sync
    std::vector<GroundRect> _rects;     // each entry's ground box, tried before its shape
    std::vector<LayerMask> _layerBits;
    std::vector<std::uint32_t> _triggerRows;  // the entries that are triggers, in order
    bool _synced = false;
    std::uint64_t _syncedFrame = 0;
    std::vector<Contact> _contacts;  // by key
    std::vector<Contact> _stepContacts;
    std::vector<Found> _found;
    std::vector<std::uint32_t> _near;
};

}  // namespace quorvane
