#include "battle/buildings/building_components.h"

#include "battle/buildings/castle.h"
#include "engine/content/component_binding.h"

namespace quorvane {

void RegisterBuildingComponents(ComponentRegistry& components) {
    components.Register<Castle>();
}

}  // namespace quorvane
