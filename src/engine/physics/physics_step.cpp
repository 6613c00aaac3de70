// The physics step: trigger contacts, swept, and the events that they raise.

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr int kMostSweepSamples = 64;

std::uint64_t KeyOf(std::uint32_t first, std::uint32_t second) {
    const auto low = std::min(first, second);
    const auto high = std::max(first, second);
    return (std::uint64_t{low} << 32) | high;
}

// Where a trigger went since the last step. A sphere sweeps exactly, as a capsule; other shapes are
// tried at points along the way no further apart than their own thickness.
class Sweep {
  public:
    Sweep(const Shape& shape, const glm::vec3& travel) : _path(shape), _travel(travel) {
        const float distance = glm::length(travel);
        if (distance <= 1e-6f)
            return;
        if (const auto* sphere = std::get_if<Sphere>(&shape)) {
            _path = Capsule{sphere->center - travel, sphere->center, sphere->radius};
            return;
        }
        const float spacing = std::max(ThicknessOf(shape), 1e-3f);
        _samples = static_cast<int>(std::min(std::ceil(distance / spacing), float{kMostSweepSamples}));
    }

    bool Touches(const Shape& other) const {
        if (_samples == 0)
            return Overlaps(_path, other);
        for (int i = 0; i <= _samples; ++i) {
            const float behind = 1.0f - static_cast<float>(i) / static_cast<float>(_samples);
            if (Overlaps(Translated(_path, -_travel * behind), other))
                return true;
        }
        return false;
    }

  private:
    Shape _path;
    glm::vec3 _travel;
    int _samples = 0;
};

constexpr std::uint8_t kFirstTold = 1;
constexpr std::uint8_t kSecondTold = 2;

template <class Contact>
void RaiseExit(const Contact& contact) {
    if (contact.told & kFirstTold)
        contact.first->TriggerExited.Raise(*contact.second);
    if (contact.told & kSecondTold)
        contact.second->TriggerExited.Raise(*contact.first);
}

}  // namespace

void PhysicsWorld::FindContacts(std::vector<Contact>& found) {
    found.clear();
    _near.resize(_entries.size());
    for (const std::uint32_t i : _triggerRows) {
        const Entry& entry = _entries[i];
        if (entry.collider == nullptr)
            continue;
        Collider& trigger = *entry.collider;
        const glm::vec3 travel = trigger._sweepFresh ? glm::vec3(0.0f) : entry.center - trigger._sweepFrom;
        trigger._sweepFresh = false;
        trigger._sweepFrom = entry.center;
        const GroundRect& now = _rects[i];
        const GroundRect area{
            {std::min(now.min.x, now.min.x - travel.x), std::min(now.min.y, now.min.y - travel.z)},
            {std::max(now.max.x, now.max.x - travel.x), std::max(now.max.y, now.max.y - travel.z)}};
        const LayerMask meets = _layers.ContactMask(entry.layer);
        const Sweep sweep(entry.shape, travel);
        // The cheap tests first, in a loop of their own and with no branch to guess, since most of what
        // the grid offers fails them; a query meets each item at most once, so _near has room for all.
        std::size_t nearCount = 0;
        _grid.Query(area, [&](std::uint32_t item) {
            const GroundRect& box = _rects[item];
            const bool near = ((meets & _layerBits[item]) != 0) & (item != i) & (area.min.x <= box.max.x) &
                              (box.min.x <= area.max.x) & (area.min.y <= box.max.y) &
                              (box.min.y <= area.max.y);
            _near[nearCount] = item;
            nearCount += near ? 1 : 0;
        });
        for (std::size_t at = 0; at < nearCount; ++at) {
            const std::uint32_t item = _near[at];
            const Entry& other = _entries[item];
            if (other.collider == nullptr || !sweep.Touches(other.shape))
                continue;
            const bool lower = entry.id < other.id;
            found.push_back({KeyOf(entry.id, other.id), lower ? entry.collider : other.collider,
                             lower ? other.collider : entry.collider});
        }
    }
    std::sort(found.begin(), found.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
    // Two triggers that meet are found from both sides.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Contact& a, const Contact& b) { return a.key == b.key; }),
                found.end());
}

void PhysicsWorld::Step() {
    Sync();
    FindContacts(_stepContacts);
    std::vector<Contact> exits;
    std::vector<Contact> enters;
    auto before = _contacts.begin();
    auto now = _stepContacts.begin();
    while (before != _contacts.end() || now != _stepContacts.end()) {
        if (now == _stepContacts.end() || (before != _contacts.end() && before->key < now->key)) {
            exits.push_back(*before++);
        } else if (before == _contacts.end() || now->key < before->key) {
            enters.push_back(*now++);
        } else {
            now++->told = before++->told;
        }
    }
    std::swap(_contacts, _stepContacts);
    // Handlers may switch colliders off, which ends their contacts at once: each enter is checked
    // against the contacts as they stand when its turn comes. Nothing is freed before the frame ends.
    for (const Contact& contact : exits)
        RaiseExit(contact);
    for (const Contact& contact : enters) {
        if (Contact* current = Current(contact.key)) {
            current->told |= kFirstTold;
            contact.first->TriggerEntered.Raise(*contact.second);
        }
        if (Contact* current = Current(contact.key)) {
            current->told |= kSecondTold;
            contact.second->TriggerEntered.Raise(*contact.first);
        }
    }
}

PhysicsWorld::Contact* PhysicsWorld::Current(std::uint64_t key) {
    const auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key,
                                     [](const Contact& contact, std::uint64_t k) { return contact.key < k; });
    return it != _contacts.end() && it->key == key ? &*it : nullptr;
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::TakeContactsOf(const Collider& collider) {
    std::vector<Contact> taken;
    std::erase_if(_contacts, [&](const Contact& contact) {
        if (contact.first != &collider && contact.second != &collider)
            return false;
        taken.push_back(contact);
        return true;
    });
    return taken;
}

void PhysicsWorld::Remove(Collider& collider) {
    for (const Contact& contact : Detach(collider))
        RaiseExit(contact);
}

}  // namespace quorvane
