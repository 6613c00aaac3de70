/*
 * Derives a draw table from the loaded talents and keeps it in step as draws raise levels. The
 * pool groups drawable talents by rarity and holds pointers into _talents, and the available
 * rarities are worked out from the pool, so a rebuild runs in that order. Draw picks a talent,
 * takes the payment, then unlocks or levels the talent and announces it last. The modifiers and
 * bonus rewards are read from _talents directly and do not depend on the pool.
 */
#include "meta/talents/talent_collection_system.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/random/random_service.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/inventory_system.h"
#include "meta/stages/stage_system.h"
#include "meta/stats/base_modifier.h"
#include "meta/talents/talent_data.h"

#include <algorithm>
#include <string>

namespace quorvane {

TalentCollectionSystem::TalentCollectionSystem(const TalentCollectionConfig& config,
                                               InventorySystem& inventory, EconomyAnalytics& analytics,
                                               StageSystem& stages)
    : _config(config), _inventory(inventory), _analytics(analytics), _stages(stages) {
    // Before the load there is nothing to rebuild; the load builds the pool itself.
    _stageConnection = _stages.OnLastAvailableIndexChanged.Connect([this] {
        if (_isLoaded)
            RefreshAvailableTalents();
    });
}

void TalentCollectionSystem::LoadData(std::vector<TalentRuntime> talents, int firstUnlockOrderIndex,
                                      int totalDrawCount) {
    // Replacing the vector leaves the old pool pointers stale, so the pool is rebuilt below before
    // OnDataLoaded lets listeners query it.
    _talents = std::move(talents);
    _firstUnlockOrderIndex = firstUnlockOrderIndex;
    _totalDrawCount = totalDrawCount;
    _isLoaded = true;
    RefreshAvailableTalents();
    OnDataLoaded.Raise();
}

void TalentCollectionSystem::RefreshAvailableTalents() {
    InitializeCollections();
    RecalculateAvailableRarities();
}

int TalentCollectionSystem::GetMaxLevelForTalent(const BaseTalentData& talent) const {
    // The lower cap wins: a shared cap of 2 and a talent's own of 1 give 1. These are level
    // indices, so a cap of 2 means three levels.
    return std::min(_config.MaxLevelIndex(), talent.MaxLevelIndex());
}

bool TalentCollectionSystem::IsStageRequirementMet(const BaseTalentData& data) const {
    return _stages.GetModeData(StageModeType::NORMAL).LastAvailableIndex >= data.RequiredStage();
}

void TalentCollectionSystem::InitializeCollections() {
    _pool.clear();
    for (TalentRuntime& talent : _talents) {
        const BaseTalentData& data = talent.Data();
        // Locked talents qualify as well, since being unlocked plays no part here. The map gets an
        // entry only when a talent is added, so a rarity in the pool is never empty.
        if (talent.LevelIndex() < GetMaxLevelForTalent(data) && IsStageRequirementMet(data))
            _pool[data.GetRarityType()].push_back(&talent);
    }
}

void TalentCollectionSystem::RecalculateAvailableRarities() {
    _availableRarities.clear();
    if (_pool.empty()) {
        _hasAvailableTalent = false;
        return;
    }
    float sum = 0;
    for (const RarityProbabilityItem& row : _config.RarityProbabilityItems()) {
        if (!_pool.contains(row.rarityType))
            continue;
        // The running share needs the full sum of the available weights, so it is filled in by the
        // second loop.
        _availableRarities.push_back({row.rarityType, row.probability.Weight(), 0});
        sum += row.probability.Weight();
    }
    _hasAvailableTalent = !_availableRarities.empty();
    float total = 0;
    // With weights 70, 25 and 5 and no drawable talent in the middle rarity, the sum is 75 and the
    // running shares are about 0.933 and 1.
    for (AvailableRarity& row : _availableRarities) {
        total += row.weight / sum;
        row.cumulativePercent = total;
    }
}

std::vector<const TalentRuntime*> TalentCollectionSystem::GetPool(RarityType rarity) const {
    const auto it = _pool.find(rarity);
    if (it == _pool.end())
        return {};
    return {it->second.begin(), it->second.end()};
}

TalentRuntime* TalentCollectionSystem::FindTalent(const BaseTalentData& data) {
    // Matches by the address of the definition, not by guid.
    const auto it =
        std::ranges::find_if(_talents, [&](const TalentRuntime& t) { return &t.Data() == &data; });
    return it != _talents.end() ? &*it : nullptr;
}

TalentRuntime* TalentCollectionSystem::GetTalentToDraw() {
    const std::vector<const BaseTalentData*> order = _config.FirstUnlockOrder();
    if (_firstUnlockOrderIndex < static_cast<int>(order.size())) {
        const BaseTalentData* entry = order[_firstUnlockOrderIndex];
        // Advances even when the entry is null or not in the collection; such an entry is skipped
        // for good and this draw falls through to a random one.
        ++_firstUnlockOrderIndex;
        if (entry != nullptr)
            if (TalentRuntime* talent = FindTalent(*entry))
                return talent;
    }
    return GetRandomTalent();
}

TalentRuntime* TalentCollectionSystem::GetRandomTalent() {
    if (!_hasAvailableTalent)
        return nullptr;
    const float r = RandomService::GetFloat(0.0f, 1.0f);
    // The last row is the fallback, since rounding can leave its running share just below 1 and a
    // roll above it would match no row.
    RarityType rarity = _availableRarities.back().rarityType;
    for (const AvailableRarity& row : _availableRarities) {
        if (r <= row.cumulativePercent) {
            rarity = row.rarityType;
            break;
        }
    }
    const std::vector<TalentRuntime*>& pool = _pool.at(rarity);
    // The upper bound is the pool's size, so GetInt has to exclude it for the index to stay in
    // range.
    return pool[RandomService::GetInt(0, static_cast<int>(pool.size()))];
}

void TalentCollectionSystem::Draw() {
    TalentRuntime* talent = GetTalentToDraw();
    if (talent == nullptr)
        return;

    // The price is taken before the count goes up, so this draw pays the current tier and
    // analytics reports the amount actually removed.
    const Price prices = GetCurrentPrices();
    _inventory.RemoveAmount(prices);
    ++_totalDrawCount;
    _analytics.TrackEconomy(
        {"talent_draw", std::string(VantorAnalyticsConstants::PlacementTalentCollection), prices});

    if (talent->IsUnlocked()) {
        talent->LevelUp();
        const BaseTalentData& data = talent->Data();
        // Only reaching the cap changes the pool. Unlocking does not, because a locked talent is
        // already in it.
        if (talent->LevelIndex() >= GetMaxLevelForTalent(data)) {
            auto it = _pool.find(data.GetRarityType());
            if (it != _pool.end()) {
                std::erase(it.value(), talent);
                if (it->second.empty()) {
                    // The emptied rarity must go, as a random draw indexes into its list; the
                    // shares are then spread over the remaining rarities.
                    _pool.erase(it);
                    RecalculateAvailableRarities();
                }
            }
        }
    } else {
        talent->Unlock();
    }

    SetDirty();
    // Raised after the count, the level and the pool are updated, so listeners see the next draw's
    // price and availability.
    OnTalentDrawCompleted.Raise(*talent);
}

Price TalentCollectionSystem::GetCurrentPrices() const {
    return _config.PriceSettings().GetAllPriceData(_totalDrawCount);
}

PriceData TalentCollectionSystem::GetCurrentPrice() const {
    return _config.PriceSettings().GetPriceData(_totalDrawCount);
}

PriceData TalentCollectionSystem::GetCurrentSecondaryPrice() const {
    return _config.PriceSettings().GetSecondaryPriceData(_totalDrawCount);
}

std::vector<const BaseModifier*> TalentCollectionSystem::GetUnlockedModifiers() const {
    std::vector<const BaseModifier*> modifiers;
    for (const TalentRuntime& talent : _talents) {
        // Talents that give rewards instead of modifiers fail this cast and are skipped;
        // GetUnlockedBonusRewards does the reverse.
        const auto* upgrade = dynamic_cast<const TalentUpgradeData*>(&talent.Data());
        if (upgrade == nullptr || !talent.IsUnlocked())
            continue;
        if (const BaseModifier* modifier = upgrade->GetModifierPerLevelIndex(talent.LevelIndex()))
            modifiers.push_back(modifier);
    }
    return modifiers;
}

Rewards TalentCollectionSystem::GetUnlockedBonusRewards() const {
    Rewards rewards;
    for (const TalentRuntime& talent : _talents) {
        const auto* reward = dynamic_cast<const TalentRewardData*>(&talent.Data());
        if (reward == nullptr || !talent.IsUnlocked())
            continue;
        for (auto& granted : reward->GetRewards(talent.LevelIndex()))
            rewards.push_back(std::move(granted));
    }
    return rewards;
}

void TalentCollectionSystem::UnlockAll() {
    for (TalentRuntime& talent : _talents)
        talent.Unlock();
    // No pool rebuild is needed, as membership rests on level and stage only.
    SetDirty();
}

void TalentCollectionSystem::MaxAll() {
    for (TalentRuntime& talent : _talents) {
        talent.Unlock();
        // A negative cap is raised to level index 0.
        talent.OverrideLevel(std::max(0, GetMaxLevelForTalent(talent.Data())));
    }
    // Levels were set without going through Draw, so the pool still lists talents that have
    // reached their cap.
    RefreshAvailableTalents();
    SetDirty();
}

}  // namespace quorvane
