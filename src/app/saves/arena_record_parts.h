#pragma once
// The arena's parts of "PlayerData": the standing (rating, matches, streak, last match, recent
// strategies), the rating pass (highest rating and claim states) and the tickets (the recovery time
// before the count, so that the count's recovery starts from the saved time).

namespace quorvane {

class ArenaPassSystem;
class ArenaSystem;
class ArenaTicketSystem;
class PlayerDataSaveLoadHandler;

class ArenaRecordParts {
  public:
    ArenaRecordParts(PlayerDataSaveLoadHandler& playerData, ArenaSystem& arena, ArenaPassSystem& pass,
                     ArenaTicketSystem& tickets);
};

}  // namespace quorvane
