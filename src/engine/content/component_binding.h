/*
 * Turns a component class into a kind of the content registry and gives that kind a function that
 * copies an authored prototype onto a node.
 */
#pragma once
// The template behind ComponentRegistry::Register; for binding files only, like record_binding.h.

#include "engine/content/component_registry.h"
#include "engine/content/record_binding.h"
#include "engine/scene/node.h"

#include <type_traits>

namespace quorvane {

template <class T>
ComponentRegistry& ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    Kind& kind = _kinds.Register<T>(std::move(name));
    // Kind::As finds only classes listed in bases, so Component is added when the described bases
    // leave it out.
    if (!kind.IsA(typeid(Component)))
        kind.bases.emplace_back(typeid(Component), &binding::Upcast<T, Component>);
    // The prototype must point to a T itself, since void* carries no type to check. Only described
    // fields are copied; the others keep what AddComponent<T> gave them.
    kind.addComponent = [](Node& node, const void* prototype) -> Component* {
        T& added = node.AddComponent<T>();
        const T& from = *static_cast<const T*>(prototype);
        binding::ForEachField<T>([&](auto field) { added.*field.pointer = from.*field.pointer; });
        return &added;
    };
    _components.push_back(&kind);
    return *this;
}

}  // namespace quorvane
