#pragma once
// The components of building templates as content may write them (content/templates/buildings/,
// "$type" the class name): the castle and its fallback towers here, each kind of board building beside
// them.

namespace quorvane {

class ComponentRegistry;

void RegisterBuildingComponents(ComponentRegistry& components);

}  // namespace quorvane
