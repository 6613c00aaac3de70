#pragma once
// The game's content with every kind the battle views read, loaded once per program.

#include "battle/battle_scene.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"

namespace quorvane::testing {

inline const ContentDatabase& BattleContent() {
    struct Loaded {
        Loaded() : database(kinds) {
            test::RegisterBattleKinds(kinds);
            database.Load(QUORVANE_TEST_CONTENT);
        }
        KindRegistry kinds;
        ContentDatabase database;
    };
    static const Loaded loaded;
    return loaded.database;
}

}  // namespace quorvane::testing
