/*
 * Connects three arena systems to their parts of the player record. The constructor does all the
 * work: for each part it registers two callbacks, the first carrying record members into the
 * system and the second carrying the system's state back into the record. Constructing the object
 * moves no data itself, and the object keeps no members.
 */
#include "app/saves/arena_record_parts.h"

#include "app/saves/player_data_save_load_handler.h"
#include "core/saves/saved_values.h"
#include "meta/arena/arena_pass_system.h"
#include "meta/arena/arena_system.h"
#include "meta/arena/arena_ticket_system.h"

namespace quorvane {

ArenaRecordParts::ArenaRecordParts(PlayerDataSaveLoadHandler& playerData, ArenaSystem& arena,
                                   ArenaPassSystem& pass, ArenaTicketSystem& tickets) {
    // The callbacks capture the systems by reference and not this object, so the systems must live
    // as long as the callbacks can run.
    playerData.Owners().Bind(
        PlayerDataPart::Arena,
        [&arena](PlayerDataSave& record) {
            arena.LoadData(record.ArenaRating, record.ArenaFightCount, record.ArenaWinStreak,
                           record.ArenaLastMatchWon, &record.ArenaRecentStrategies);
        },
        [&arena](PlayerDataSave& record) {
            record.ArenaRating = arena.Rating();
            record.ArenaFightCount = arena.FightCount();
            record.ArenaWinStreak = arena.WinStreak();
            record.ArenaLastMatchWon = arena.IsLastMatchWon();
            record.ArenaRecentStrategies = arena.RecentStrategyNames();
        });
    // The highest rating belongs to the pass and the current rating to the arena, so the two parts
    // write separate members and neither overwrites the other's.
    playerData.Owners().Bind(
        PlayerDataPart::ArenaPass,
        [&pass](PlayerDataSave& record) {
            pass.LoadData(record.ArenaHighestRating, record.ArenaChestStates, record.ArenaPassTierStates);
        },
        [&pass](PlayerDataSave& record) {
            record.ArenaHighestRating = pass.HighestRating();
            record.ArenaChestStates = pass.GetRatingStates();
            record.ArenaPassTierStates = pass.GetTierStates();
        });
    playerData.Owners().Bind(
        PlayerDataPart::ArenaTickets,
        [&tickets](PlayerDataSave& record) {
            tickets.SetLastRecoverTime(record.LastArenaTicketRecoverTime);
            // The floor of 0 applies to the count read from the record; saving writes the system's
            // count as it is.
            tickets.SetAmount(SavedAtLeast("The arena ticket count", record.ArenaTicketAmount, 0));
        },
        [&tickets](PlayerDataSave& record) {
            record.LastArenaTicketRecoverTime = tickets.LastRecoverTime();
            record.ArenaTicketAmount = tickets.TicketAmount();
        });
}

}  // namespace quorvane
