/*
 * Stores parameters as two parallel vectors, numbers with values in one and names in the other,
 * searched linearly by number. Setting a parameter creates its entry, while reading an unknown one
 * gives zero, or false.
 */
#include "engine/gfx/animator.h"

#include "engine/base/log.h"

namespace quorvane {

const Animator::Entry* Animator::Find(std::uint32_t id) const {
    for (const Entry& entry : _entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// The returned reference lasts only until the next new parameter, which may move the vector.
float& Animator::Slot(AnimatorParameter parameter) {
    if (const Entry* found = Find(parameter.Id())) {
        const std::size_t index = static_cast<std::size_t>(found - _entries.data());
        if (_names[index] != parameter.Name())
            log::Error("[Animator] Parameters {} and {} fold to one number; rename one", _names[index],
                       parameter.Name());
        return _entries[index].value;
    }
    _names.emplace_back(parameter.Name());
    return _entries.emplace_back(Entry{parameter.Id(), 0.0f}).value;
}

float Animator::Value(AnimatorParameter parameter) const {
    const Entry* found = Find(parameter.Id());
    return found != nullptr ? found->value : 0.0f;
}

bool Animator::ConsumeTrigger(AnimatorParameter parameter) {
    for (Entry& entry : _entries)
        if (entry.id == parameter.Id()) {
            // Read before clearing, so a trigger set twice before this call still reports true
            // once.
            const bool set = entry.value != 0.0f;
            entry.value = 0.0f;
            return set;
        }
    return false;
}

}  // namespace quorvane
