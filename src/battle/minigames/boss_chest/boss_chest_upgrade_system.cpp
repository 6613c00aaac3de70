/*
 * Builds the chest's rune offers and counts the picks made from them. GetRandomUpgrades seeds an
 * offer from the forced sequence or a stage round, Fill completes it from the pool, and the result
 * is kept for listeners to read. NotifyUpgradeApplied raises the counts, which in turn limit what
 * later pools may hold. The counts are saved as a list of guids and rebuilt from it.
 */
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"

#include "battle/minigames/boss_chest/boss_chest_rune_sources.h"
#include "battle/run/upgrades/gameplay_upgrade_extensions.h"
#include "battle/run/upgrades/upgrade_kinds.h"
#include "core/random/random_service.h"
#include "core/values/list_shuffle.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"

#include <algorithm>

namespace quorvane {
namespace {

bool Holds(const std::vector<const BaseGameplayUpgrade*>& runes, const BaseGameplayUpgrade* rune) {
    return std::find(runes.begin(), runes.end(), rune) != runes.end();
}

}  // namespace

// Leaves the forced sequence and its position alone; only OverrideForcedUpgrades resets those.
void BossChestUpgradeSystem::Initialize() {
    _currentRoundIndex = 0;
    _appliedCounts.clear();
}

const BossChestUpgradeCollection* BossChestUpgradeSystem::ActiveCollection() const {
    return _sources.ActiveCollection();
}

bool BossChestUpgradeSystem::CanBeUsed(const BaseGameplayUpgrade* rune) const {
    return rune != nullptr && quorvane::CanBeUsed(*rune, _upgradesSystem);
}

std::int32_t BossChestUpgradeSystem::AppliedCount(const BaseGameplayUpgrade& rune) const {
    const auto found = _appliedCounts.find(&rune);
    return found == _appliedCounts.end() ? 0 : found->second;
}

std::vector<const BaseGameplayUpgrade*> BossChestUpgradeSystem::GetRandomUpgrades(int count) {
    Runes offer;
    const std::vector<StageBossChestUpgradeRound>& rounds = _sources.ChestRounds();
    // The forced index moves on even when the entry is null or unusable, and that offer then comes
    // wholly from the pool. Stage rounds stand still meanwhile: with two forced entries, the third
    // offer takes round 0.
    if (_forcedUpgradesConsumedCount < static_cast<std::int32_t>(_forcedUpgradesOverride.size())) {
        const BaseGameplayUpgrade* forced = _forcedUpgradesOverride[_forcedUpgradesConsumedCount++];
        if (CanBeUsed(forced))
            offer.push_back(forced);
    } else if (_currentRoundIndex < static_cast<std::int32_t>(rounds.size())) {
        // Only the first count positions of a round are looked at; a rune listed twice is offered twice.
        const auto& entries = rounds[_currentRoundIndex++].Upgrades();
        // Clamping a negative count to 0 keeps the cast from wrapping to a huge size. With 5
        // entries and a count of 3, only entries 0 to 2 are looked at, and an unusable one among
        // them is replaced from the pool, not by entry 3.
        const std::size_t looked = std::min(entries.size(), static_cast<std::size_t>(std::max(count, 0)));
        for (std::size_t i = 0; i < looked; ++i)
            if (CanBeUsed(entries[i].Get()))
                offer.push_back(entries[i].Get());
    }
    Fill(offer, count);
    _activeUpgradesSelection = offer;
    return offer;
}

void BossChestUpgradeSystem::Fill(Runes& offer, int count) {
    Runes pool;
    // The pick limit is tested here only, so it doesn't hold back forced or round runes. A rune
    // with a limit of 2 leaves the pool after its second pick.
    auto consider = [&](const BaseGameplayUpgrade* rune) {
        if (rune == nullptr || Holds(pool, rune) || !CanBeUsed(rune) ||
            AppliedCount(*rune) >= rune->MaxUpgradesAmount())
            return;
        pool.push_back(rune);
    };
    if (const BossChestUpgradeCollection* collection = _sources.ActiveCollection())
        for (const Ref<BaseGameplayUpgrade>& rune : collection->Upgrades())
            consider(rune.Get());
    for (const BaseGameplayUpgrade* rune : _sources.UnlockedRunes())
        consider(rune);
    // Runes already seeded must not be drawn again from the pool.
    std::erase_if(pool, [&offer](const BaseGameplayUpgrade* rune) { return Holds(offer, rune); });

    bool tookNewRune = false;
    // New runes are taken in pool order, without a draw, until the offer is full. The iterator
    // moves on only when nothing was erased, since erase already returns the next element.
    for (auto it = pool.begin(); it != pool.end() && static_cast<int>(offer.size()) < count;) {
        if (_sources.IsNewRune(**it)) {
            offer.push_back(*it);
            it = pool.erase(it);
            tookNewRune = true;
        } else {
            ++it;
        }
    }
    while (static_cast<int>(offer.size()) < count && !pool.empty()) {
        const BaseGameplayUpgrade* pick =
            GameplayUpgradeExtensions::GetRandomWeighted(pool, RandomChannels::BossChest);
        // Removing each pick from the pool prevents a repeat and brings the loop to its end when
        // the pool is smaller than the offer.
        offer.push_back(pick);
        std::erase(pool, pick);
    }
    // New runes would otherwise sit ahead of the weighted picks. Skipping the shuffle when none
    // was taken leaves seeded runes first.
    if (tookNewRune)
        Shuffle(offer, RandomChannels::BossChest);
}

// The count is raised and the new mark cleared before the event, so listeners already see the
// updated state.
void BossChestUpgradeSystem::NotifyUpgradeApplied(const BaseGameplayUpgrade& rune) {
    ++_appliedCounts[&rune];
    _sources.ClearNewRune(rune);
    OnBossChestUpgradeApplied(rune);
}

bool BossChestUpgradeSystem::IsNewRune(const BaseGameplayUpgrade& rune) const {
    return _sources.IsNewRune(rune);
}

// Counts of 2 for A and 1 for B give A, A, B; restoring adds one per entry and arrives at the same
// counts.
std::vector<std::string> BossChestUpgradeSystem::GetAppliedUpgradeGuids() const {
    std::vector<std::string> guids;
    for (const auto& [rune, count] : _appliedCounts)
        for (std::int32_t i = 0; i < count; ++i)
            guids.push_back(rune->Guid());
    return guids;
}

// Replaces the present counts without announcing anything or clearing new marks. Guids are matched
// against the collection active now, so the sources must be ready before this call.
void BossChestUpgradeSystem::RestoreAppliedUpgrades(const std::vector<std::string>& guids) {
    _appliedCounts.clear();
    OrderedMap<std::string, const BaseGameplayUpgrade*> byGuid;
    auto index = [&byGuid](const BaseGameplayUpgrade* rune) {
        if (rune != nullptr)
            byGuid.emplace(rune->Guid(), rune);
    };
    if (const BossChestUpgradeCollection* collection = _sources.ActiveCollection())
        for (const Ref<BaseGameplayUpgrade>& rune : collection->Upgrades())
            index(rune.Get());
    for (const BaseGameplayUpgrade* rune : _sources.UnlockedRunes())
        index(rune);
    for (const std::string& guid : guids) {
        const auto found = byGuid.find(guid);
        if (found != byGuid.end())
            ++_appliedCounts[found->second];
    }
}

void BossChestUpgradeSystem::OverrideForcedUpgrades(std::vector<const BaseGameplayUpgrade*> runes) {
    _forcedUpgradesOverride = std::move(runes);
    _forcedUpgradesConsumedCount = 0;
}

}  // namespace quorvane
