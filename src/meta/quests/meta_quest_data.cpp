/*
 * Checks the authored quest lists and registers the quest kinds and their content folders.
 * CheckQuestsRules walks the chain configs and each day of the streak configs, and passes each
 * list to CheckQuestList. Errors are collected rather than stopping at the first, so one run
 * reports them all, each with the path of the entry concerned.
 */
#include "meta/quests/meta_quest_data.h"

#include "defs/cards/hero_item_data.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/chest_data.h"
#include "defs/items/inventory_item_data.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "meta/quests/daily_streak_quest_config.h"

#include <fmt/core.h>

#include <set>

namespace quorvane {
namespace {

// The field naming what the quest is about, when it has one and it is empty.
const char* MissingTarget(const BaseMetaQuestData& quest) {
    auto empty = [](const auto* ref) { return ref == nullptr; };
    // Casting to the shared base covers the unlock, upgrade and select quests at once; the unit
    // card test below works the same way. A new kind with a reference of its own needs its own
    // test here.
    if (auto* q = dynamic_cast<const HeroMetaQuestData*>(&quest); q && empty(q->RequiredHero()))
        return "requiredHero";
    if (auto* q = dynamic_cast<const UnitCardMetaQuestData*>(&quest); q && empty(q->RequiredUnitCard()))
        return "requiredUnitCard";
    if (auto* q = dynamic_cast<const ChestUnlockedMetaQuestData*>(&quest); q && empty(q->RequiredChest()))
        return "requiredChest";
    if (auto* q = dynamic_cast<const SpendResourceMetaQuestData*>(&quest); q && empty(q->TargetResource()))
        return "targetResource";
    return nullptr;
}

}  // namespace

const BaseMetaQuestData* MetaQuestConfig::GetQuestByGuid(std::string_view guid) const {
    // Without this test an empty guid would match a quest authored without one.
    if (guid.empty())
        return nullptr;
    for (const auto& quest : _quests)
        if (quest != nullptr && quest->Guid() == guid)
            return quest.get();
    return nullptr;
}

std::vector<ContentError> CheckQuestList(const MetaQuestModules& quests, std::string_view file,
                                         std::string_view field, bool isChain) {
    std::vector<ContentError> errors;
    // Builds paths such as quests[2].guid; an empty path names the quest as a whole.
    auto fail = [&](std::size_t i, std::string path, std::string message) {
        errors.push_back({ContentErrorKind::OutOfRange, std::string(file),
                          fmt::format("{}[{}]{}", field, i, path), std::move(message)});
    };
    // Guids are compared within one list only. The same quest may therefore stand on two days of a
    // week, which the streak system tracks with one processor.
    std::set<std::string, std::less<>> guids;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const BaseMetaQuestData* quest = quests[i].get();
        if (quest == nullptr)
            continue;
        // An empty guid never enters the set, so two quests without one are both reported as
        // missing it, not as duplicates.
        if (quest->Guid().empty())
            fail(i, ".guid", "expected a guid");
        else if (!guids.insert(quest->Guid()).second)
            fail(i, ".guid", quest->Guid() + " is listed twice");
        if (quest->Rewards().empty())
            fail(i, ".rewards", "expected at least one reward");
        // The path names the whole quest because the field behind Target() differs by kind. Kinds
        // with a fixed target of 1 always pass, while a stage completion quest for stage index 0
        // is reported.
        if (quest->Target() < 1)
            fail(i, "", fmt::format("the target is {}; it must be 1 or more", quest->Target()));
        if (const char* missing = MissingTarget(*quest))
            fail(i, fmt::format(".{}", missing), "expected a reference");
        if (isChain && quest->DependsOnStreakEvent())
            fail(
                i, ".$type",
                "counting and login-day quests lose their count when a streak event starts; keep them out of "
                "the chain");
    }
    return errors;
}

std::vector<ContentError> CheckQuestsRules(const ContentDatabase& content) {
    std::vector<ContentError> errors;
    for (const MetaQuestConfig* config : content.All<MetaQuestConfig>()) {
        const std::string file = fmt::format("meta_quests/{}", content.GuidOf(config));
        // The final argument turns on the chain rule; the streak lists below pass false, because
        // quests tied to the event belong there.
        std::vector<ContentError> found = CheckQuestList(config->Quests(), file, "quests", true);
        errors.insert(errors.end(), found.begin(), found.end());
    }
    for (const DailyStreakQuestConfig* config : content.All<DailyStreakQuestConfig>()) {
        const std::string file = fmt::format("daily_streak_quests/{}", content.GuidOf(config));
        // A 5-day event unlocks day indices 0 to 4, so days 6 and 7 of a seven-day week could
        // never be played.
        if (config->IsDurationLowerThanLongestWeek())
            errors.push_back({ContentErrorKind::OutOfRange, file, "durationDays",
                              fmt::format("an event of {} days never reaches the last days of a week of {}",
                                          config->DurationDays(), config->GetLongestWeekDayCount())});
        for (std::size_t w = 0; w < config->Weeks().size(); ++w)
            for (std::size_t d = 0; d < config->Weeks()[w].Days().size(); ++d) {
                // The field prefix nests the paths, giving for example
                // weeks[1].days[0].quests[2].rewards.
                std::vector<ContentError> found =
                    CheckQuestList(config->Weeks()[w].Days()[d].Quests(), file,
                                   fmt::format("weeks[{}].days[{}].quests", w, d), false);
                errors.insert(errors.end(), found.begin(), found.end());
            }
    }
    return errors;
}

// The intermediate bases for hero, unit card and counting quests have no entry; a new concrete
// kind needs its own line.
void RegisterQuestsKinds(KindRegistry& kinds) {
    kinds.Register<BaseMetaQuestData>();
    kinds.Register<StageCompletionMetaQuestData>();
    kinds.Register<EnterStageMetaQuestData>();
    kinds.Register<HeroUnlockMetaQuestData>();
    kinds.Register<HeroUpgradeMetaQuestData>();
    kinds.Register<HeroSelectMetaQuestData>();
    kinds.Register<PlayerUpgradeMetaQuestData>();
    kinds.Register<PatrolRewardCollectionMetaQuestData>();
    kinds.Register<UnitCardUnlockMetaQuestData>();
    kinds.Register<UnitCardUpgradeMetaQuestData>();
    kinds.Register<ChestUnlockedMetaQuestData>();
    kinds.Register<WatchRVMetaQuestData>();
    kinds.Register<EnemiesKilledMetaQuestData>();
    kinds.Register<LoginDaysMetaQuestData>();
    kinds.Register<SpendResourceMetaQuestData>();
    kinds.Register<TalentDrawMetaQuestData>();
    kinds.Register<TotalUnitsUpgradedMetaQuestData>();
    kinds.Register<TotalHeroesUpgradedMetaQuestData>();
    kinds.Register<TotalUnitsUnlockedMetaQuestData>();
    kinds.Register<MetaQuestConfig>();
    // The folder names here match the prefixes CheckQuestsRules puts into its error paths, so a
    // rename has to change both.
    kinds.AddFolder<MetaQuestConfig>("meta_quests");
    kinds.Register<DailyStreakQuestConfig>();
    kinds.AddFolder<DailyStreakQuestConfig>("daily_streak_quests");
}

}  // namespace quorvane
