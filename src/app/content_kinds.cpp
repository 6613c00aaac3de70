#include "app/content_kinds.h"

#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"
#include "ui/kit/theme.h"

namespace quorvane {

void RegisterContentKinds(KindRegistry& kinds) {
    RegisterRigKinds(kinds);
    RegisterThemeKinds(kinds);
}

}  // namespace quorvane
