#pragma once
// The ability object and its effect components as content may write them in templates
// (content/templates/, "$type" the class name).

namespace quorvane {

class ComponentRegistry;

void RegisterAbilityComponents(ComponentRegistry& components);

}  // namespace quorvane
