#pragma once
// Content written for a test of the developer tools: their kinds and every kind their records refer to,
// the rigs, items, units, stages, board and run upgrades.

#include "battle/board/board_kinds.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"
#include "tools/debug/debug_tools_kinds.h"

namespace quorvane::test {

class DebugToolsContent : public ContentFolder {
  public:
    DebugToolsContent() {
        RegisterRigKinds(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterStagesKinds(kinds);
        RegisterBoardKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        RegisterDebugToolsKinds(kinds);
    }
};

}  // namespace quorvane::test
