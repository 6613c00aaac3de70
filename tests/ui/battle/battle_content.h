#pragma once
// The game's content with every kind the battle views read, loaded once per program.

#include "battle/waves/waves_kinds.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stages_collection.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/gfx/rig_record.h"

namespace quorvane::testing {

inline const ContentDatabase& BattleContent() {
    struct Loaded {
        Loaded() : database(kinds) {
            RegisterRigKinds(kinds);
            RegisterItemsKinds(kinds);
            RegisterStagesKinds(kinds);
            RegisterUnitsKinds(kinds);
            RegisterCardsKinds(kinds);
            RegisterWavesKinds(kinds);
            database.Load(QUORVANE_TEST_CONTENT);
        }
        KindRegistry kinds;
        ContentDatabase database;
    };
    static const Loaded loaded;
    return loaded.database;
}

}  // namespace quorvane::testing
