/*
 * Keeps the switched-on colliders in id order and answers queries from a snapshot of them. Sync
 * copies each collider's world shape, ground box and layer bit into rows that share one index, and
 * builds the grid over those boxes, so a grid item is a row number. Queries bring the snapshot up
 * to date, narrow by layer and shape, and rank by distance and then id. Switching a collider off
 * blanks its row without a new sync.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace quorvane {
namespace {

GroundRect GroundOf(const Aabb& box) {
    return {{box.min.x, box.min.z}, {box.max.x, box.max.z}};
}

// Ids break ties so that the order is total: equal distances with ids 7 and 3 put 3 first,
// whatever order the grid offered them in.
template <class T>
bool ByNearest(const T& first, const T& second) {
    return first.distance2 != second.distance2 ? first.distance2 < second.distance2 : first.id < second.id;
}

}  // namespace

// The scene is held by reference and used again in the destructor, so it must outlive the world.
PhysicsWorld::PhysicsWorld(Scene& scene, PhysicsLayers layers, const PhysicsSettings& settings)
    : _scene(scene), _layers(std::move(layers)) {
    _grid.Configure(settings.field, settings.cellSize);
    _scene.Services().Set<PhysicsWorld>(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders still switched on would otherwise keep a pointer to a world that is gone.
    for (Collider* collider : _colliders)
        collider->_world = nullptr;
    // Another world may have registered since; its registration must stay.
    if (_scene.Service<PhysicsWorld>() == this)
        _scene.Services().Set<PhysicsWorld>(nullptr);
}

void PhysicsWorld::Add(Collider& collider) {
    // Inserting by id puts a collider that is switched back on in its old place: with ids 1, 4 and
    // 7 present, 5 goes before 7.
    const auto at = std::lower_bound(_colliders.begin(), _colliders.end(), collider._id,
                                     [](const Collider* c, std::uint32_t id) { return c->_id < id; });
    _colliders.insert(at, &collider);
    collider._world = this;
    // It has no row until the next sync, which clearing _synced makes the next query run.
    collider._entry = -1;
    _synced = false;
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::Detach(Collider& collider) {
    std::erase(_colliders, &collider);
    // The row number dates from the last sync, so it is checked against the row's own collider
    // before use. The row is blanked and not erased, because the grid and the parallel arrays
    // refer to rows by index; loops over rows must therefore skip null colliders.
    if (collider._entry >= 0 && collider._entry < static_cast<std::int32_t>(_entries.size()) &&
        _entries[collider._entry].collider == &collider)
        _entries[collider._entry].collider = nullptr;
    collider._entry = -1;
    collider._world = nullptr;
    return TakeContactsOf(collider);
}

// Drops the contacts that Detach hands back, so no exit is raised; Remove is the one that raises
// them.
void PhysicsWorld::Forget(Collider& collider) {
    Detach(collider);
}

void PhysicsWorld::EnsureSynced() {
    if (!_synced || _syncedFrame != _scene.Time().frame)
        Sync();
}

void PhysicsWorld::Sync() {
    // Filled in place: the rows keep their room from one step to the next.
    const std::size_t count = _colliders.size();
    // These arrays must stay the same length and order, since one grid item indexes all three.
    _entries.resize(count);
    _rects.resize(count);
    _layerBits.resize(count);
    _triggerRows.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Collider* collider = _colliders[i];
        Entry& entry = _entries[i];
        entry.shape = collider->WorldShape();
        collider->_entry = static_cast<std::int32_t>(i);
        if (const auto* sphere = std::get_if<Sphere>(&entry.shape)) {
            // Most colliders are the spheres of units and projectiles.
            const glm::vec3& center = sphere->center;
            // On the ground, y of the rectangle is world z: a sphere at (2, 1, 3) with radius 0.5
            // covers (1.5, 2.5) to (2.5, 3.5).
            _rects[i] = {{center.x - sphere->radius, center.z - sphere->radius},
                         {center.x + sphere->radius, center.z + sphere->radius}};
            entry.center = center;
        } else {
            _rects[i] = GroundOf(BoundsOf(entry.shape));
            entry.center = CenterOf(entry.shape);
        }
        const int layer = collider->_layer;
        // A layer outside 0 to 31 gets no bits, as shifting by it would be undefined; Overlap's
        // mask test then passes over the collider.
        _layerBits[i] = layer >= 0 && layer < PhysicsLayers::kMaxLayers ? LayerBit(layer) : 0;
        entry.collider = collider;
        entry.id = collider->_id;
        entry.layer = layer;
        entry.trigger = collider->_trigger;
        if (entry.trigger)
            _triggerRows.push_back(static_cast<std::uint32_t>(i));
    }
    // The grid is built from the finished rectangles, so this must follow the loop.
    _grid.Build(_rects);
    _synced = true;
    _syncedFrame = _scene.Time().frame;
}

std::size_t PhysicsWorld::Overlap(const Shape& shape, LayerMask mask, std::span<Collider*> results,
                                  QueryTriggers triggers) {
    // With no room for results there is no reason to sync.
    if (results.empty())
        return 0;
    EnsureSynced();
    const auto* capsule = std::get_if<Capsule>(&shape);
    // Ranking a capsule from its first end puts hits along a path in order from its start. The
    // distance runs to each collider's centre, not to its surface.
    const glm::vec3 anchor = capsule ? capsule->a : CenterOf(shape);
    _found.clear();
    const GroundRect area = GroundOf(BoundsOf(shape));
    _grid.Query(area, [&](std::uint32_t item) {
        // The layer and rectangle tests are cheap and need only the small arrays, so they come
        // before the entry and the exact shape test.
        if ((mask & _layerBits[item]) == 0 || !area.Meets(_rects[item]))
            return;
        const Entry& entry = _entries[item];
        if (entry.collider == nullptr)
            return;
        if (entry.trigger && triggers == QueryTriggers::Ignore)
            return;
        if (!Overlaps(shape, entry.shape))
            return;
        const glm::vec3 offset = entry.center - anchor;
        _found.push_back({glm::dot(offset, offset), entry.id, entry.collider});
    });
    const std::size_t count = std::min(results.size(), _found.size());
    // Every hit is gathered before any is dropped, or a full buffer could miss a nearer one. With
    // room for two and squared distances 9, 1 and 4, the results are those at 1 and 4. The count
    // returned never exceeds the buffer, so a full buffer may mean that there were more hits.
    std::partial_sort(_found.begin(), _found.begin() + static_cast<std::ptrdiff_t>(count), _found.end(),
                      ByNearest<Found>);
    for (std::size_t i = 0; i < count; ++i)
        results[i] = _found[i].collider;
    return count;
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                        std::span<Collider*> results, QueryTriggers triggers) {
    return Overlap(Sphere{center, radius}, mask, results, triggers);
}

std::size_t PhysicsWorld::OverlapCapsule(const glm::vec3& a, const glm::vec3& b, float radius, LayerMask mask,
                                         std::span<Collider*> results, QueryTriggers triggers) {
    return Overlap(Capsule{a, b, radius}, mask, results, triggers);
}

std::size_t PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                     const glm::quat& rotation, LayerMask mask, std::span<Collider*> results,
                                     QueryTriggers triggers) {
    return Overlap(Box{center, halfExtents, glm::mat3_cast(rotation)}, mask, results, triggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, LayerMask mask, float maxDistance,
                                                QueryTriggers triggers) {
    EnsureSynced();
    // A pick is one ray a frame against a few dozen slots: every collider on the mask is tried.
    std::optional<RaycastHit> nearest;
    std::uint32_t nearestId = 0;
    for (const Entry& entry : _entries) {
        if (entry.collider == nullptr || (mask & LayerBit(entry.layer)) == 0)
            continue;
        if (entry.trigger && triggers == QueryTriggers::Ignore)
            continue;
        // The qualifier is needed: inside the class, the plain name finds this member and hides
        // the free function.
        const std::optional<float> distance = quorvane::Raycast(entry.shape, ray, maxDistance);
        // A later hit replaces the nearest only when it is closer, or equally far with a lower id.
        if (!distance || (nearest && (*distance > nearest->distance ||
                                      (*distance == nearest->distance && entry.id > nearestId))))
            continue;
        // The distance is applied along the unit direction, so the length of the ray's direction
        // does not scale the hit point.
        nearest =
            RaycastHit{entry.collider, ray.origin + glm::normalize(ray.direction) * *distance, *distance};
        nearestId = entry.id;
    }
    return nearest;
}

Collider* PhysicsWorld::PickPoint(const glm::vec3& point, LayerMask mask, QueryTriggers triggers) {
    EnsureSynced();
    std::optional<Found> best;
    // A rectangle of no size asks the grid only about the point's own place; Contains then decides
    // on the full shape.
    _grid.Query(GroundRect{{point.x, point.z}, {point.x, point.z}}, [&](std::uint32_t item) {
        const Entry& entry = _entries[item];
        if (entry.collider == nullptr || (mask & LayerBit(entry.layer)) == 0)
            return;
        if (entry.trigger && triggers == QueryTriggers::Ignore)
            return;
        if (!Contains(entry.shape, point))
            return;
        const glm::vec3 offset = entry.center - point;
        const Found found{glm::dot(offset, offset), entry.id, entry.collider};
        // Only one result is wanted, so the best is kept as the query runs and nothing is sorted.
        if (!best || ByNearest(found, *best))
            best = found;
    });
    return best ? best->collider : nullptr;
}

}  // namespace quorvane
