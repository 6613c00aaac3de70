#pragma once
// The ability object and its effect components, and the parts of unit templates that turn, as content may
// write them in templates (content/templates/, "$type" the class name).

namespace quorvane {

class ComponentRegistry;

void RegisterAbilityComponents(ComponentRegistry& components);

}  // namespace quorvane
