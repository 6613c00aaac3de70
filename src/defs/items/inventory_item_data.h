#pragma once
// One countable thing of the meta game: coins, gems, keys, energy, tokens, cards, bundles. Every item is a
// catalogue entry named by a guid; prices and rewards name items, and the grant path decides what a grant
// does by the item's kind, so the kinds below carry little or nothing but their class.
//
// The catalogue is read-only once loaded, except for the display override of the card-pack cohort, which
// swaps an item's title and icon while the cohort is active.

#include "defs/items/rarity.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

enum class VantorAnalyticsProductType { VIRTUAL_CURRENCY = 0, ITEM = 1 };
BOOST_DESCRIBE_ENUM(VantorAnalyticsProductType, VIRTUAL_CURRENCY, ITEM)

class InventoryItemData {
  public:
    virtual ~InventoryItemData() = default;

    const std::string& Guid() const { return _guid; }
    // The override while one is set; an empty override title is still an override.
    const std::string& Title() const { return _titleOverride ? *_titleOverride : _title; }
    const std::string& Description() const { return _description; }
    const SpriteName& Icon() const { return _iconOverride.IsEmpty() ? _icon : _iconOverride; }
    const SpriteName& Background() const { return _background; }
    bool IgnoreVantorAnalytics() const { return _ignoreVantorAnalytics; }
    VantorAnalyticsProductType GetVantorAnalyticsProductType() const { return _vantorAnalyticsProductType; }
    const std::string& VantorAnalyticsType() const { return _vantorAnalyticsType; }
    const std::string& VantorAnalyticsTitle() const { return _vantorAnalyticsTitle; }
    float DollarValue() const { return _dollarValue; }

    void SetDisplayOverride(std::optional<std::string> title, SpriteName icon) const;
    void ClearDisplayOverride() const;

  private:
    std::string _guid;
    std::string _title;
    std::string _description;
    SpriteName _icon;
    SpriteName _background;
    bool _ignoreVantorAnalytics = false;
    VantorAnalyticsProductType _vantorAnalyticsProductType = VantorAnalyticsProductType::ITEM;
    std::string _vantorAnalyticsType;
    std::string _vantorAnalyticsTitle;
    float _dollarValue = 0;
    mutable std::optional<std::string> _titleOverride;
    mutable SpriteName _iconOverride;
    BOOST_DESCRIBE_CLASS(InventoryItemData, (), (), (),
                         (_guid, _title, _description, _icon, _background, _ignoreVantorAnalytics,
                          _vantorAnalyticsProductType, _vantorAnalyticsType, _vantorAnalyticsTitle,
                          _dollarValue))
};

// The kinds whose grants go somewhere other than the inventory. They add nothing but their class.
#define QUORVANE_ITEM_KIND(Name)                                    \
    class Name : public InventoryItemData {                         \
        BOOST_DESCRIBE_CLASS(Name, (InventoryItemData), (), (), ()) \
    }
// One unit stands for an hour of patrol rewards of the last available stage.
QUORVANE_ITEM_KIND(PatrolHourItemData);
QUORVANE_ITEM_KIND(EnergyItemData);
QUORVANE_ITEM_KIND(ExperienceItemData);
QUORVANE_ITEM_KIND(ArenaTicketItemData);
// Slot type, main stat and modifiers come with the equipment.
QUORVANE_ITEM_KIND(EquipmentItemData);
#undef QUORVANE_ITEM_KIND

// The card kinds, heroes and unit cards, are in defs/cards.
class UnitCardMaterialItemData : public InventoryItemData {
  public:
    RarityType Rarity() const { return _rarity; }

  private:
    RarityType _rarity = RarityType::COMMON;
    BOOST_DESCRIBE_CLASS(UnitCardMaterialItemData, (InventoryItemData), (), (), (_rarity))
};

struct InventoryItemWeightData {
    Ref<InventoryItemData> item;
    int weight = 1;
    float weightPercent = 0;  // normally weight over the sum of the weights, stored with the data
};
BOOST_DESCRIBE_STRUCT(InventoryItemWeightData, (), (item, weight, weightPercent))

// A granted bundle becomes that many random single items.
class InventoryItemBundleData : public InventoryItemData {
  public:
    const std::vector<InventoryItemWeightData>& Items() const { return _items; }
    // Draws from the engine's stream, not the game's named ones.
    const InventoryItemData* GetRandomItem() const;
    // The pick for a draw u in [0, 1], over the stored shares.
    const InventoryItemData* PickItem(float u) const;
    // Authoring: the shares from the weights.
    void RecalculateWeightPercents();

  private:
    std::vector<InventoryItemWeightData> _items;
    BOOST_DESCRIBE_CLASS(InventoryItemBundleData, (InventoryItemData), (), (), (_items))
};

// Each unit stands for one unit card of a rarity drawn by weight.
class UnitCardRarityBundleData : public InventoryItemData {
  public:
    const std::vector<RarityItemWeightData>& Items() const { return _items; }
    RarityType GetRandomRarity() const;
    void RecalculateWeightPercents();

  private:
    std::vector<RarityItemWeightData> _items;
    BOOST_DESCRIBE_CLASS(UnitCardRarityBundleData, (InventoryItemData), (), (), (_items))
};

// The catalogue: every item of the game, in the order the inventory holds and saves them.
class InventoryCollection {
  public:
    const std::vector<Ref<InventoryItemData>>& InventoryItems() const { return _inventoryItems; }

  private:
    std::string _guid;
    std::vector<Ref<InventoryItemData>> _inventoryItems;
    BOOST_DESCRIBE_CLASS(InventoryCollection, (), (), (), (_guid, _inventoryItems))
};

}  // namespace quorvane
