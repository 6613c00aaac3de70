/*
 * Computes boards of bot waves from seeds, so the same cycle, day and settings give the same
 * natural board again. NaturalWaves drafts one day from its rank knots, and NaturalBoard folds the
 * days together so that no place falls from one day to the next. RollDayState merges that board
 * with the previous visible one, shapes it around the player and stores the waves in the state,
 * from which ranks and entries are read through VisibleWaves. Boards stay in descending order,
 * which InsertIndex relies on. Adding or reordering a draw changes the numbers drawn after it.
 */
#include "meta/endless/endless_leaderboard.h"

#include "core/formats/fake_player_name_generator.h"
#include "core/random/seeded_random.h"

#include <algorithm>
#include <functional>

namespace quorvane {
namespace {

using Waves = std::vector<std::int32_t>;

// lo … hi, both included.
std::int32_t Draw(SeededRandom& random, std::int32_t lo, std::int32_t hi) {
    return random.Next(lo, hi + 1);
}

void SortDescending(Waves::iterator begin, Waves::iterator end) {
    std::sort(begin, end, std::greater<>());
}

std::size_t CommonLength(const Waves& a, const Waves& b) {
    return std::min(a.size(), b.size());
}

}  // namespace

std::int32_t EndlessLeaderboardProvider::DaySeed(std::int32_t cycleIndex, std::int32_t dayIndex) {
    return cycleIndex * CYCLE_SEED_MULTIPLIER + dayIndex * DAY_SEED_MULTIPLIER + 1;
}

// Counts the leading waves strictly above the given one, so a tie puts the player ahead: in 30,
// 20, 20, 10 a wave of 20 gives index 1, which is rank 2.
std::int32_t EndlessLeaderboardProvider::InsertIndex(const Waves& waves, std::int32_t wave) {
    std::int32_t index = 0;
    while (index < static_cast<std::int32_t>(waves.size()) && waves[static_cast<std::size_t>(index)] > wave)
        ++index;
    return index;
}

Waves EndlessLeaderboardProvider::NaturalWaves(std::int32_t cycleIndex, std::int32_t dayIndex) const {
    const std::int32_t count = Bots().BotCount();
    Waves waves(static_cast<std::size_t>(count), MIN_WAVE);
    const EndlessDayBandData& band = Bots().GetDayBand(dayIndex);
    if (count == 0 || band.Knots().empty())
        return waves;

    SeededRandom random(DaySeed(cycleIndex, dayIndex) + NATURAL_SEED_OFFSET);
    std::vector<const EndlessRankKnotData*> knots;
    for (const EndlessRankKnotData& knot : band.Knots())
        knots.push_back(&knot);
    // Knots may be listed in any order. Of two with equal rank the stable sort keeps the first
    // listed in front, and the later one is skipped below.
    std::stable_sort(
        knots.begin(), knots.end(),
        [](const EndlessRankKnotData* a, const EndlessRankKnotData* b) { return a->Rank() < b->Rank(); });

    std::int32_t lastPosition = -1;
    std::int32_t lastWave = MIN_WAVE;
    for (const EndlessRankKnotData* knot : knots) {
        // Ranks past the last bot fold onto the last place: with 10 bots, ranks 1, 4 and 20 become
        // positions 0, 3 and 9.
        const std::int32_t position = std::min(knot->Rank(), count) - 1;
        if (position <= lastPosition)
            continue;
        std::int32_t wave = Draw(random, knot->WaveMin(), knot->WaveMax());
        if (lastPosition < 0) {
            std::fill(waves.begin(), waves.begin() + position, wave);
        } else {
            // Capping at the previous knot keeps the board descending and gives the draws below a
            // range whose low end is not above its high end.
            wave = std::min(wave, lastWave);
            const auto segment = waves.begin() + lastPosition + 1;
            for (auto it = segment; it != waves.begin() + position; ++it)
                *it = Draw(random, wave, lastWave);
            SortDescending(segment, waves.begin() + position);
        }
        waves[static_cast<std::size_t>(position)] = wave;
        lastPosition = position;
        lastWave = wave;
    }
    std::fill(waves.begin() + lastPosition + 1, waves.end(), lastWave);
    return waves;
}

// Needs a non-empty board and only ever raises the leader: with the leader at 40, a runner-up at
// 38 and a gap of 5, the leader becomes 43.
void EndlessLeaderboardProvider::ApplyLeaderGap(Waves& waves, std::int32_t runnerUpWave,
                                                SeededRandom& random) const {
    const std::int32_t gap = Draw(random, Bots().LeaderGapMin(), Bots().LeaderGapMax());
    waves[0] = std::max(waves[0], runnerUpWave + gap);
}

Waves EndlessLeaderboardProvider::NaturalBoard(std::int32_t cycleIndex, std::int32_t dayIndex) const {
    Waves board;
    // Replays each day from 0 because its result is the floor for the next, so the cost grows with
    // the day; a negative day counts as day 0.
    for (std::int32_t day = 0; day <= std::max(0, dayIndex); ++day) {
        Waves waves = NaturalWaves(cycleIndex, day);
        for (std::size_t i = 0; i < CommonLength(waves, board); ++i)
            waves[i] = std::max(waves[i], board[i]);
        if (waves.size() >= 2) {
            SeededRandom random(DaySeed(cycleIndex, day) + LEADER_GAP_SEED_OFFSET);
            ApplyLeaderGap(waves, waves[1], random);
        }
        board = std::move(waves);
    }
    return board;
}

Waves EndlessLeaderboardProvider::VisibleWaves(std::int32_t cycleIndex,
                                               const EndlessLeaderboardDayState& state,
                                               std::int32_t playerWave) const {
    Waves waves = state.HasBotWaves() ? *state.BotWaves
                                      : NaturalBoard(cycleIndex, state.IsRolled() ? state.DayIndex : 0);
    // With the bots capped at a winning player's wave, the strict comparison in InsertIndex puts
    // the player first.
    if (Bots().IsWinningWave(playerWave))
        for (std::int32_t& wave : waves)
            wave = std::min(wave, playerWave);
    return waves;
}

EndlessLeaderboardDayState EndlessLeaderboardProvider::RollDayState(
    std::int32_t cycleIndex, std::int32_t dayIndex, const EndlessLeaderboardDayState& previousState,
    std::int32_t playerWave) const {
    const Waves natural = NaturalBoard(cycleIndex, dayIndex);
    // On the first roll there is no earlier board, so the natural one stands in for it.
    const Waves previous =
        previousState.IsRolled() ? VisibleWaves(cycleIndex, previousState, playerWave) : natural;

    Waves waves = natural;
    for (std::size_t i = 0; i < CommonLength(waves, previous); ++i)
        waves[i] = std::max(waves[i], previous[i]);
    if (playerWave > 0 && !waves.empty())
        ShapeAroundPlayer(cycleIndex, dayIndex, waves, previous, playerWave, natural.front());
    // Runs after the shaping so that raised bots are limited too: from 20 before, with a daily
    // gain of 6, a bot ends at 26 at most.
    for (std::size_t i = 0; i < CommonLength(waves, previous); ++i)
        waves[i] = std::min(waves[i], previous[i] + Bots().MaxDailyWaveGain());

    EndlessLeaderboardDayState state;
    state.DayIndex = dayIndex;
    state.TopWave = waves.empty() ? MIN_WAVE : waves.front();
    state.BottomWave = waves.empty() ? MIN_WAVE : waves.back();
    state.PlayerPosition =
        playerWave > 0 ? InsertIndex(waves, playerWave) + 1 : EndlessLeaderboardDayState::NO_PLAYER_POSITION;
    state.AnchorWave = std::max(0, playerWave);
    state.BotWaves = std::move(waves);
    return state;
}

// Places here count the bots ahead of the player, from 0. Take p = 20, a chase gap of 5, a drop of
// 2 and previous waves 30, 24, 18, 16, 10: two bots were ahead, a target of 4 allows two passers,
// and 18 and 16 both reach the required 15, so the player goes from third to fifth.
void EndlessLeaderboardProvider::ShapeAroundPlayer(std::int32_t cycleIndex, std::int32_t dayIndex,
                                                   Waves& waves, const Waves& previous,
                                                   std::int32_t playerWave,
                                                   std::int32_t naturalLeaderWave) const {
    const EndlessBotSettings& bots = Bots();
    const std::int32_t count = static_cast<std::int32_t>(waves.size());
    const std::int32_t p = playerWave;
    const bool winning = bots.IsWinningWave(p);
    SeededRandom random(DaySeed(cycleIndex, dayIndex) + SHAPING_SEED_OFFSET);

    // Yesterday's place, and how far the player may fall today.
    const std::int32_t placeAbove = std::min(InsertIndex(previous, p), count);
    const std::int32_t drop = Draw(random, bots.DailyRankDropMin(), bots.DailyRankDropMax());
    std::int32_t target = 0;
    if (!winning) {
        if (const EndlessRankGuaranteeData* guarantee = bots.TryGetGuarantee(p)) {
            // Seeded by cycle and guarantee but not by day, so the drawn rank holds through the
            // cycle while the same guarantee applies.
            SeededRandom rank(cycleIndex * CYCLE_SEED_MULTIPLIER +
                              guarantee->MinWave() * TARGET_RANK_SEED_OFFSET + 1);
            target = Draw(rank, guarantee->BestRank(), guarantee->WorstRank()) - 1;
        } else {
            target = InsertIndex(waves, p);
        }
    }
    target = std::min(target, placeAbove + drop);

    // Passers: bots close enough behind yesterday to go ahead of the player today.
    const bool topMustPass = p < naturalLeaderWave && placeAbove == 0 && !winning;
    // A player who led with a wave under the natural leader's must be passed by at least one bot,
    // even when the drop is 0. Otherwise the limit is the number of places still missing to the
    // target.
    const std::int32_t limit = topMustPass ? std::max(1, target) : std::max(0, target - placeAbove);
    const std::int32_t reach = std::min(count, static_cast<std::int32_t>(previous.size()));
    std::int32_t passers = 0;
    for (std::int32_t i = placeAbove; passers < limit && i < reach; ++i) {
        // Previous waves descend, so the first bot out of reach ends the search; the forced first
        // passer is exempt from the reach test.
        const bool passes =
            (i == 0 && topMustPass) || previous[static_cast<std::size_t>(i)] >= p - bots.ChaseGapMax();
        if (!passes)
            break;
        ++passers;
    }
    for (std::int32_t i = placeAbove; i < placeAbove + passers; ++i) {
        const std::int32_t margin = Draw(random, 1, bots.PassMarginMax());
        waves[static_cast<std::size_t>(i)] = std::max(waves[static_cast<std::size_t>(i)], p + margin);
    }
    const std::int32_t above = placeAbove + passers;

    // Everyone else is held below the player, never under yesterday's wave.
    for (std::int32_t i = above; i < count; ++i) {
        std::int32_t& wave = waves[static_cast<std::size_t>(i)];
        if (wave <= p)
            continue;
        const std::int32_t gap = Draw(random, 0, bots.ChaseGapMax());
        const std::int32_t floor =
            i < static_cast<std::int32_t>(previous.size()) ? previous[static_cast<std::size_t>(i)] : MIN_WAVE;
        // A gap of 0 leaves the bot level with the player, who still ranks ahead on a tie.
        wave = std::max(floor, p - gap);
    }

    // Chasers: a few bots just below the player.
    const std::int32_t wanted = Draw(random, bots.ChaserCountMin(), bots.ChaserCountMax());
    const std::int32_t threshold = p - bots.ChaseGapMax();
    std::int32_t chasers = 0;
    // Bots already in range count toward the wanted number: if 3 are wanted and 1 is in range, at
    // most two more are raised, from the highest place down.
    for (std::int32_t i = above; i < count; ++i)
        if (waves[static_cast<std::size_t>(i)] >= threshold)
            ++chasers;
    for (std::int32_t i = above; chasers < wanted && i < count; ++i) {
        std::int32_t& wave = waves[static_cast<std::size_t>(i)];
        if (wave >= threshold)
            continue;
        const std::int32_t gap = Draw(random, 1, bots.ChaseGapMax());
        wave = std::max(MIN_WAVE, p - gap);
        ++chasers;
    }

    // Margins and gaps were drawn bot by bot, so the list may be out of order, and the leader gap
    // needs the top two in front.
    SortDescending(waves.begin(), waves.end());
    // With one bot ahead the player is the runner-up, so the gap is measured from p; with none
    // ahead the player leads and no gap applies.
    if (above >= 1)
        ApplyLeaderGap(waves, above == 1 ? p : waves[1], random);
}

std::int32_t EndlessLeaderboardProvider::GetPlayerRank(std::int32_t cycleIndex,
                                                       const EndlessLeaderboardDayState& state,
                                                       std::int32_t playerWave) const {
    return InsertIndex(VisibleWaves(cycleIndex, state, playerWave), playerWave) + 1;
}

std::vector<EndlessLeaderboardEntry> EndlessLeaderboardProvider::BuildEntries(
    std::int32_t cycleIndex, const EndlessLeaderboardDayState& state, std::int32_t playerWave) const {
    const Waves waves = VisibleWaves(cycleIndex, state, playerWave);
    const std::int32_t playerIndex = InsertIndex(waves, playerWave);
    const EndlessLeaderboardEntry player{0, PLAYER_NAME, playerWave, true};
    std::vector<EndlessLeaderboardEntry> entries;
    entries.reserve(waves.size() + 1);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(waves.size()); ++i) {
        if (i == playerIndex)
            entries.push_back(player);
        // The name is seeded by the cycle and the bot's index, not by the day or the row, so
        // inserting the player does not shift the names.
        entries.push_back(
            {0,
             FakePlayerNameGenerator::Generate(cycleIndex * CYCLE_SEED_MULTIPLIER + i * BOT_SEED_OFFSET + 1),
             waves[static_cast<std::size_t>(i)], false});
    }
    if (playerIndex == static_cast<std::int32_t>(waves.size()))
        entries.push_back(player);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].Position = static_cast<std::int32_t>(i) + 1;
    return entries;
}

}  // namespace quorvane
