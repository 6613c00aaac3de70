#pragma once
// Engine services that components reach through their scene: the scene's own (tweens, physics, canvas)
// first, then those of the application (sprites, text, sound, input). Game systems are not found here;
// they come through the container's constructor injection.

#include <typeindex>
#include <unordered_map>

namespace quorvane {

class ServiceRegistry {
  public:
    explicit ServiceRegistry(const ServiceRegistry* parent = nullptr) : _parent(parent) {}

    template <class T>
    void Set(T* service) {
        _services[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Find() const {
        // Lookups by type only; the map's order is never walked, so it decides nothing.
        if (auto it = _services.find(std::type_index(typeid(T))); it != _services.end() && it->second)
            return static_cast<T*>(it->second);
        return _parent ? _parent->Find<T>() : nullptr;
    }
    void SetParent(const ServiceRegistry* parent) { _parent = parent; }

  private:
    const ServiceRegistry* _parent;
    std::unordered_map<std::type_index, void*> _services;
};

}  // namespace quorvane
