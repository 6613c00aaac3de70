#pragma once
// The player's talents and their draws. A draw is paid in the two currencies of the config at the price
// of the draws paid so far, and unlocks a locked talent or raises an unlocked one by a level. The first
// draws hand out the config's first-unlock order; after that a rarity is drawn by its weight among those
// that still have drawable talents, then one of its talents uniformly, from the default random stream.
// A talent is drawable below its level cap once its stage is available in normal mode; a newly reached
// stage rebuilds the pool.
//
// The collection is saved in its own file, only when a draw or a developer operation changed it.

#include "core/saves/dirty_save_load_provider.h"
#include "defs/items/price_data.h"
#include "defs/items/rarity.h"
#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_runtime.h"

#include <vector>

namespace quorvane {

class BaseModifier;
class EconomyAnalytics;
class InventorySystem;
class StageSystem;

class TalentCollectionSystem : public DirtySaveLoadProvider {
  public:
    TalentCollectionSystem(const TalentCollectionConfig& config, InventorySystem& inventory,
                           EconomyAnalytics& analytics, StageSystem& stages);
    TalentCollectionSystem(const TalentCollectionSystem&) = delete;
    TalentCollectionSystem& operator=(const TalentCollectionSystem&) = delete;

    const TalentCollectionConfig& Config() const { return _config; }
    // In collection order.
    const std::vector<TalentRuntime>& Talents() const { return _talents; }
    int FirstUnlockOrderIndex() const { return _firstUnlockOrderIndex; }
    int TotalDrawCount() const { return _totalDrawCount; }
    bool HasAvailableTalent() const { return _hasAvailableTalent; }

    // Installs the loaded state and rebuilds the pool; marks nothing.
    void LoadData(std::vector<TalentRuntime> talents, int firstUnlockOrderIndex, int totalDrawCount);

    // One paid draw, or nothing when no talent can be drawn. Affordability is the caller's to check.
    void Draw();

    Price GetCurrentPrices() const;
    PriceData GetCurrentPrice() const;
    PriceData GetCurrentSecondaryPrice() const;

    // What the unlocked talents give at their levels, in collection order.
    std::vector<const BaseModifier*> GetUnlockedModifiers() const;
    Rewards GetUnlockedBonusRewards() const;

    void RefreshAvailableTalents();
    int GetMaxLevelForTalent(const BaseTalentData& talent) const;

    // Developer operations.
    void UnlockAll();
    void MaxAll();

    // A rarity row that has drawable talents, with its running share of the available rows' weight.
    struct AvailableRarity {
        RarityType rarityType = RarityType::COMMON;
        float weight = 0;
        float cumulativePercent = 0;
    };
    // In config order, as of the last rebuild.
    const std::vector<AvailableRarity>& AvailableRarities() const { return _availableRarities; }
    // The drawable talents of a rarity, in collection order; empty when it has none.
    std::vector<const TalentRuntime*> GetPool(RarityType rarity) const;

    Event<const TalentRuntime&> OnTalentDrawCompleted;
    // After LoadData.
    Event<> OnDataLoaded;

  private:
    void InitializeCollections();
    void RecalculateAvailableRarities();
    TalentRuntime* GetTalentToDraw();
    TalentRuntime* GetRandomTalent();
    TalentRuntime* FindTalent(const BaseTalentData& data);
    bool IsStageRequirementMet(const BaseTalentData& data) const;

    const TalentCollectionConfig& _config;
    InventorySystem& _inventory;
    EconomyAnalytics& _analytics;
    StageSystem& _stages;
    std::vector<TalentRuntime> _talents;
    int _firstUnlockOrderIndex = 0;
    int _totalDrawCount = 0;
    bool _hasAvailableTalent = false;
    bool _isLoaded = false;
    OrderedMap<RarityType, std::vector<TalentRuntime*>> _pool;
    std::vector<AvailableRarity> _availableRarities;
    Connection _stageConnection;
};

}  // namespace quorvane
