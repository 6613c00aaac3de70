#pragma once
// The component classes that templates may name. Registering one makes it a kind of the content registry
// (its "$type" is the class name) and teaches that kind to add a copy of an authored prototype to a node.
// Only default-constructible components with described fields can be authored:
//
//   class Projectile : public Component { ... BOOST_DESCRIBE_CLASS(Projectile, (Component), (), (), (_speed))
//   }; components.Register<Projectile>();   // in a binding file that includes component_binding.h

#include "engine/content/kind_registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ComponentRegistry {
  public:
    explicit ComponentRegistry(KindRegistry& kinds) : _kinds(kinds) {}

    template <class T>
    ComponentRegistry& Register(std::string name = {});

    const Kind* Find(std::string_view name) const;
    const std::vector<const Kind*>& All() const { return _components; }
    KindRegistry& Kinds() const { return _kinds; }

  private:
    KindRegistry& _kinds;
    std::vector<const Kind*> _components;
};

}  // namespace quorvane
