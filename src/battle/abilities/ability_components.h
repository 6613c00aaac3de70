#pragma once
// The ability object and its effect components, and the parts of unit templates that turn, as content may
// write them in templates (content/templates/, "$type" the class name).

namespace quorvane {

class ComponentRegistry;
class KindRegistry;

void RegisterAbilityComponents(ComponentRegistry& components);
// The templates of content/templates/ as a kind, with every component they may name, the building kinds
// and their parts and the run's pickups included.
void RegisterAbilityObjectTemplates(KindRegistry& kinds);

}  // namespace quorvane
