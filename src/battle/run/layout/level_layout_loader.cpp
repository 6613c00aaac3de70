/*
 * Reads the stage selection when Initialize runs, so the stage must be selected by then; each call
 * places another instance.
 */
#include "battle/run/layout/level_layout_loader.h"

#include "defs/stages/stage_data.h"
#include "engine/content/node_template.h"
#include "meta/stages/stage_system.h"

namespace quorvane {

void LevelLayoutLoader::Initialize() {
    if (const NodeTemplate* layout = _stageSystem.GetSelectedStageData().LevelLayout())
        _layout = &Instantiate(*layout, _scene);
}

}  // namespace quorvane
