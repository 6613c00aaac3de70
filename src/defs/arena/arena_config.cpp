/*
 * Answers questions about arena ratings, win streaks and rounds from authored data, and checks
 * that data against the arena's rules. The tier lookups build on one another: the index starts
 * from the tier found for a rating, and the next tier starts from both. CheckArenaRules walks the
 * loaded definitions of the four arena kinds and gathers what it finds into one list, instead of
 * stopping at the first error.
 */
#include "defs/arena/arena_config.h"
#include "defs/arena/arena_kinds.h"
#include "defs/buildings/base_building_data.h"

#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvane {

// Scans the whole list, so the result does not depend on its order. With tiers that need 0, 100
// and 300, a rating of 250 gives the 100 tier. Of two tiers with the same requirement the earlier
// one wins, and a rating below them all gives null.
const ArenaTierData* ArenaConfig::GetTierForRating(int rating) const {
    const ArenaTierData* best = nullptr;
    for (const Ref<ArenaTierData>& tier : _tiers)
        if (tier && tier->RequiredRating() <= rating &&
            (best == nullptr || tier->RequiredRating() > best->RequiredRating()))
            best = tier.Get();
    return best;
}

// 0 means either the first tier or no tier at all; a caller that must tell them apart asks
// GetTierForRating.
int ArenaConfig::GetTierIndexForRating(int rating) const {
    const ArenaTierData* tier = GetTierForRating(rating);
    // Compares by identity. The null test keeps an unset entry from matching when no tier was
    // found.
    for (std::size_t i = 0; i < _tiers.size(); ++i)
        if (_tiers[i].Get() == tier && tier != nullptr)
            return static_cast<int>(i);
    return 0;
}

// Takes the next entry by position, not by rating, so it relies on the tiers being listed in
// rising order, which CheckConfig verifies. The last tier has no next one and gives null.
const ArenaTierData* ArenaConfig::GetNextTierForRating(int rating) const {
    const ArenaTierData* tier = GetTierForRating(rating);
    // Without this test the index would be 0 for an unranked rating, and the second tier would be
    // returned as the next.
    if (tier == nullptr)
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(GetTierIndexForRating(rating));
    return index + 1 < _tiers.size() ? _tiers[index + 1].Get() : nullptr;
}

float ArenaConfig::GetStreakRatingMultiplier(int winStreak) const {
    if (winStreak < _streakBonusStartWins)
        return 1;
    // The + 1 makes the first bonus win count as one step of growth. With a start of 3, a growth
    // of 1.1 and a maximum of 1.5, 3 wins give 1.1, 4 give 1.21, and 8 would give about 1.77 but
    // are held to 1.5.
    const float grown = static_cast<float>(
        std::pow(static_cast<double>(_streakRatingGrowth), winStreak - _streakBonusStartWins + 1));
    return std::min(grown, _maxStreakRatingMultiplier);
}

float ArenaTierData::GetEnemyWeakCardChance(int roundIndex) const {
    // With no weak cards to play the chance is 0, whatever the other fields say.
    if (_enemyWeakCards.empty() || roundIndex < _enemyWeakCardsStartRound)
        return 0;
    // The start round itself gets the base chance. With 0.2, 0.1 per round and a start at round 2,
    // round 2 gives 0.2 and round 5 gives 0.5.
    const float chance =
        _enemyWeakCardChance +
        _enemyWeakCardChancePerRound * static_cast<float>(roundIndex - _enemyWeakCardsStartRound);
    // CheckTier bounds only the base chance, so the growth over rounds is bounded here: round 12
    // of that example would reach 1.2 and gives 1.
    return std::clamp(chance, 0.0f, 1.0f);
}

int ArenaConfig::GetCardsForRound(int roundIndex) const {
    // Rounds count from 0: with three entries, rounds 0 to 2 use the list and round 3 onwards the
    // default. The negative test has to precede the unsigned cast, which would turn -1 into a huge
    // index.
    if (roundIndex < 0 || roundIndex >= static_cast<int>(_cardsPerRound.size()))
        return DEFAULT_CARDS_PER_ROUND;
    return _cardsPerRound[static_cast<std::size_t>(roundIndex)];
}

namespace {

// A card without building data counts as not destroying, so this test alone does not report the
// gap.
bool IsDestroyExpand(const AddBuildingUpgrade& card) {
    return card.BaseBuildingData() != nullptr &&
           card.BaseBuildingData()->BuildingType() == BuildingType::DESTROY_EXPAND;
}

// Files every finding as OutOfRange, missing values included, so the path and the message carry
// the difference.
void Add(std::vector<ContentError>& errors, std::string_view guid, std::string path, std::string message) {
    errors.push_back({ContentErrorKind::OutOfRange, std::string(guid), std::move(path), std::move(message)});
}

void CheckConfig(const ContentDatabase& database, const ArenaConfig& config,
                 std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&config);
    const auto& tiers = config.Tiers();
    // Starts at 1 because each tier is compared with the one before it. Equal requirements pass.
    for (std::size_t i = 1; i < tiers.size(); ++i)
        if (tiers[i] && tiers[i - 1] && tiers[i]->RequiredRating() < tiers[i - 1]->RequiredRating())
            Add(errors, guid, fmt::format("tiers[{}]", i),
                fmt::format("{} needs {} rating, less than the tier before it", tiers[i]->Guid(),
                            tiers[i]->RequiredRating()));
    if (config.TicketItemData() == nullptr)
        Add(errors, guid, "ticketItemData", "the arena needs a ticket item");
    if (config.MaxTickets() <= 0)
        Add(errors, guid, "maxTickets",
            fmt::format("{}, the arena needs at least one ticket", config.MaxTickets()));
    if (config.RecentStrategiesToSkip() < 0)
        Add(errors, guid, "recentStrategiesToSkip",
            fmt::format("{}, the strategies to avoid are never fewer than 0",
                        config.RecentStrategiesToSkip()));
    for (std::size_t i = 0; i < config.FirstFightStrategies().size(); ++i)
        if (!config.FirstFightStrategies()[i])
            Add(errors, guid, fmt::format("firstFightStrategies[{}]", i),
                "the first matches' strategies name a strategy each");
    if (config.TicketRecoverMinutes() <= 0)
        Add(errors, guid, "ticketRecoverMinutes",
            fmt::format("{}, a ticket needs a recovery of more than 0 minutes",
                        config.TicketRecoverMinutes()));
}

void CheckTier(const ContentDatabase& database, const ArenaTierData& tier,
               std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&tier);
    if (tier.Name().empty())
        Add(errors, guid, "name", "a tier needs a name");
    if (tier.Icon().IsEmpty())
        Add(errors, guid, "icon", "a tier needs an icon");
    // One error under winRating covers both fields, so the negative value may be the lose rating.
    if (tier.WinRating() < 0 || tier.LoseRating() < 0)
        Add(errors, guid, "winRating", "a tier's win and lose ratings are never negative");
    if (tier.EnemyCastleHpMin() > tier.EnemyCastleHpMax())
        Add(errors, guid, "enemyCastleHpMin", "the castle's lowest health is above its highest");
    if (tier.StrategyPool() == nullptr)
        Add(errors, guid, "strategyPool", "a tier needs a strategy pool, or its opponents play no card");
    for (std::size_t i = 0; i < tier.EnemyWeakCards().size(); ++i) {
        const AddBuildingUpgrade* card = tier.EnemyWeakCards()[i].Get();
        // The null test comes first because IsDestroyExpand takes a reference.
        if (card == nullptr)
            Add(errors, guid, fmt::format("enemyWeakCards[{}]", i), "a weak card names a building card");
        else if (IsDestroyExpand(*card))
            Add(errors, guid, fmt::format("enemyWeakCards[{}]", i),
                fmt::format("{} opens slots by destroying, which the opponent does not play", card->Guid()));
    }
    if (tier.EnemyWeakCardChance() < 0 || tier.EnemyWeakCardChance() > 1)
        Add(errors, guid, "enemyWeakCardChance",
            fmt::format("{}, a chance is from 0 to 1", tier.EnemyWeakCardChance()));
}

void CheckStrategy(const ContentDatabase& database, const ArenaEnemyStrategyData& strategy,
                   std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&strategy);
    if (strategy.AvailableCards().empty())
        Add(errors, guid, "availableCards", "an opponent strategy needs cards to draw from");
    for (std::size_t i = 0; i < strategy.AvailableCards().size(); ++i) {
        const AddBuildingUpgrade* card = strategy.AvailableCards()[i].Get();
        if (card == nullptr)
            Add(errors, guid, fmt::format("availableCards[{}]", i),
                "a strategy's card names a building card");
        else if (IsDestroyExpand(*card))
            Add(errors, guid, fmt::format("availableCards[{}]", i),
                fmt::format("{} opens slots by destroying, which the opponent does not play", card->Guid()));
    }
    // These two lists can hold upgrades other than building cards, so the cast picks out the
    // building cards. Other kinds and unset entries pass without an error. The pairs point at the
    // lists, which avoids copying them.
    for (const auto& [list, field] : {std::pair{&strategy.UpgradesForced(), "upgradesForced"},
                                      std::pair{&strategy.UpgradesPriority(), "upgradesPriority"}})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (const auto* card = dynamic_cast<const AddBuildingUpgrade*>((*list)[i].Get());
                card != nullptr && IsDestroyExpand(*card))
                Add(errors, guid, fmt::format("{}[{}]", field, i),
                    fmt::format("{} opens slots by destroying, which the opponent does not play",
                                card->Guid()));
    if (strategy.PriorityChance() < 0 || strategy.PriorityChance() > 1)
        Add(errors, guid, "priorityChance",
            fmt::format("{}, a chance is from 0 to 1", strategy.PriorityChance()));
    if (strategy.AdaptiveRounds() < 0)
        Add(errors, guid, "adaptiveRounds",
            fmt::format("{}, the rounds of the castle-health answer are never fewer than 0",
                        strategy.AdaptiveRounds()));
    // Both ends, 0 and 1, are allowed.
    if (strategy.AdaptiveHpGap() < 0 || strategy.AdaptiveHpGap() > 1)
        Add(errors, guid, "adaptiveHpGap",
            fmt::format("{}, the castle-health gap is a share of the castle's health, from 0 to 1",
                        strategy.AdaptiveHpGap()));
}

// Only empty lists are reported; the entries themselves are not looked at here.
void CheckStrategyPool(const ContentDatabase& database, const ArenaStrategyPoolData& pool,
                       std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&pool);
    if (pool.AfterWinStrategies().empty())
        Add(errors, guid, "afterWinStrategies", "a strategy pool needs strategies for after a won match");
    if (pool.AfterLoseStrategies().empty())
        Add(errors, guid, "afterLoseStrategies", "a strategy pool needs strategies for after a lost match");
}

}  // namespace

// Each kind needs both its registration and its content folder. A new arena kind also needs a
// record binding below, and a loop in CheckArenaRules if it has rules.
void RegisterArenaKinds(KindRegistry& kinds) {
    kinds.Register<ArenaTierData>();
    kinds.AddFolder<ArenaTierData>("arena/tiers");
    kinds.Register<ArenaEnemyStrategyData>();
    kinds.AddFolder<ArenaEnemyStrategyData>("arena/strategies");
    kinds.Register<ArenaStrategyPoolData>();
    kinds.AddFolder<ArenaStrategyPoolData>("arena/strategy_pools");
    kinds.Register<ArenaConfig>();
    kinds.AddFolder<ArenaConfig>("arena/config");
}

std::vector<ContentError> CheckArenaRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    const std::vector<const ArenaConfig*> configs = database.All<ArenaConfig>();
    // Names the second configuration and reports once, however many extras there are. Having none
    // is no error here.
    if (configs.size() > 1)
        Add(errors, database.GuidOf(configs[1]), "", "the arena has one configuration");
    // Extra configurations are still checked in full, so one run shows their field errors too.
    for (const ArenaConfig* config : configs)
        CheckConfig(database, *config, errors);
    for (const ArenaTierData* tier : database.All<ArenaTierData>())
        CheckTier(database, *tier, errors);
    for (const ArenaEnemyStrategyData* strategy : database.All<ArenaEnemyStrategyData>())
        CheckStrategy(database, *strategy, errors);
    for (const ArenaStrategyPoolData* pool : database.All<ArenaStrategyPoolData>())
        CheckStrategyPool(database, *pool, errors);
    return errors;
}

}  // namespace quorvane

// These stand outside the namespace, so the kinds are written with their full names.
QUORVANE_BIND_RECORD(quorvane::ArenaTierData);
QUORVANE_BIND_RECORD(quorvane::ArenaConfig);
QUORVANE_BIND_RECORD(quorvane::ArenaEnemyStrategyData);
QUORVANE_BIND_RECORD(quorvane::ArenaStrategyPoolData);
