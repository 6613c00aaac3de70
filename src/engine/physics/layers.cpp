/*
 * Maps layer names to indices and keeps, for each layer, a mask of the layers it makes contact
 * with, full at the start. An index is the name's position in _names, so it stays fixed as layers
 * are added.
 */
#include "engine/physics/layers.h"

#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

PhysicsLayers::PhysicsLayers() {
    _contacts.fill(kAllLayers);
}

// A name already there gives its old index, even when the table is full.
int PhysicsLayers::Add(std::string_view name) {
    if (const int found = Find(name); found >= 0)
        return found;
    if (Count() == kMaxLayers) {
        log::Error("[PhysicsLayers] No room for layer '{}': all {} are taken", name, kMaxLayers);
        return -1;
    }
    _names.emplace_back(name);
    return Count() - 1;
}

int PhysicsLayers::Find(std::string_view name) const {
    const auto it = std::find(_names.begin(), _names.end(), name);
    return it == _names.end() ? -1 : static_cast<int>(it - _names.begin());
}

// An unknown name gives the empty mask, so it adds nothing to a combined one.
LayerMask PhysicsLayers::Mask(std::string_view name) const {
    const int layer = Find(name);
    return layer < 0 ? 0 : LayerBit(layer);
}

LayerMask PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view name : names)
        mask |= Mask(name);
    return mask;
}

// Both rows change, so that contact stays symmetric: SetContact(1, 3, false) clears 3 in row 1 and
// 1 in row 3. The indices are not checked here and must not be the -1 of a failed Add or Find.
void PhysicsLayers::SetContact(int a, int b, bool makesContact) {
    if (makesContact) {
        _contacts[a] |= LayerBit(b);
        _contacts[b] |= LayerBit(a);
    } else {
        _contacts[a] &= ~LayerBit(b);
        _contacts[b] &= ~LayerBit(a);
    }
}

void PhysicsLayers::SetContact(std::string_view a, std::string_view b, bool makesContact) {
    const int first = Find(a);
    const int second = Find(b);
    if (first < 0 || second < 0) {
        log::Error("[PhysicsLayers] Unknown layer in contact pair '{}' / '{}'", a, b);
        return;
    }
    SetContact(first, second, makesContact);
}

}  // namespace quorvane
