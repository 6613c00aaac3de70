#pragma once
// Applies the arena's developer switches once, as the arena scene starts, before the opponent's stats and
// the opponent are set up, and only in a development run: the game speed; a fixed tier, which the
// opponent's stats take and whose required rating becomes the player's (saved with the match's end like
// any rating change); a fixed opponent strategy; the opponent's multipliers left at 1; and the player's
// stat sheet without its modifiers for the match. The sheet is rebuilt when the system is disposed, so
// the modifiers come back once the match is over. A release build never enters debug mode and grants
// the match rewards.

#include "battle/arena/arena_scene_navigation.h"

namespace quorvane {

namespace di {
class Container;
}

class ArenaDebugSettings;
class ArenaEnemyController;
class ArenaEnemyStaticStatSystem;
class ArenaSystem;
class ContentDatabase;
class StaticStatSystem;

class ArenaDebugSystem final : public IArenaMatchRewardsSkip {
  public:
    ArenaDebugSystem(const ArenaDebugSettings& settings, ArenaEnemyStaticStatSystem& enemyStaticStatSystem,
                     ArenaEnemyController& arenaEnemyController, ArenaSystem& arenaSystem,
                     StaticStatSystem& staticStatSystem)
        : _settings(settings),
          _enemyStaticStatSystem(enemyStaticStatSystem),
          _arenaEnemyController(arenaEnemyController),
          _arenaSystem(arenaSystem),
          _staticStatSystem(staticStatSystem) {}
    ~ArenaDebugSystem() override { Dispose(); }
    ArenaDebugSystem(const ArenaDebugSystem&) = delete;
    ArenaDebugSystem& operator=(const ArenaDebugSystem&) = delete;

    bool IsDebugMode() const;
    // Read by the match's end.
    bool IsMatchRewardsSkipped() const override;

    void Initialize();
    void Dispose();

  private:
    const ArenaDebugSettings& _settings;
    ArenaEnemyStaticStatSystem& _enemyStaticStatSystem;
    ArenaEnemyController& _arenaEnemyController;
    ArenaSystem& _arenaSystem;
    StaticStatSystem& _staticStatSystem;
    bool _playerStatsReset = false;
};

// Binds the arena scene's debug switches: the one ArenaDebugConfig of the content (an error names how many
// there are when that is not one), the ArenaDebugSettings copied from it and the ArenaDebugSystem, which
// resolves the opponent's stats, the opponent, the arena's standing and the stat sheet.
void BindArenaDebug(di::Container& container, const ContentDatabase& content);

}  // namespace quorvane
