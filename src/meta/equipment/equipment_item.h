#pragma once
// An owned piece of equipment: a definition at a rarity, equipped or not. The level is not the item's
// own: every item of a slot type shares that type's EquipmentTypeLevel, so levelling one weapon levels
// them all, and every item of the type reports the change.
//
// Items have identity (two of one guid and rarity are distinct), so they live behind shared pointers and
// are never copied by value; GetCopy makes a new item that shares the type level.

#include "defs/items/rarity.h"
#include "engine/base/event.h"

#include <compare>
#include <memory>

namespace quorvane {

class EquipmentItemData;

class EquipmentTypeLevel {
  public:
    explicit EquipmentTypeLevel(int level = 0) : _level(level) {}
    EquipmentTypeLevel(const EquipmentTypeLevel&) = delete;
    EquipmentTypeLevel& operator=(const EquipmentTypeLevel&) = delete;

    int Level() const { return _level; }
    // Raises OnLevelChanged only for a new value.
    void SetLevel(int level);
    std::strong_ordering operator<=>(const EquipmentTypeLevel& other) const {
        return _level <=> other._level;
    }
    bool operator==(const EquipmentTypeLevel& other) const { return _level == other._level; }

    Event<> OnLevelChanged;

  private:
    int _level;
};

class EquipmentItem {
  public:
    EquipmentItem(const EquipmentItemData& data, std::shared_ptr<EquipmentTypeLevel> typeLevel,
                  RarityType rarity, bool isEquipped);
    EquipmentItem(const EquipmentItem&) = delete;
    EquipmentItem& operator=(const EquipmentItem&) = delete;

    const EquipmentItemData& Data() const { return _data; }
    const std::shared_ptr<EquipmentTypeLevel>& TypeLevel() const { return _equipmentTypeLevel; }
    int Level() const { return _equipmentTypeLevel->Level(); }
    // Sets the level of every item of the type.
    void SetLevel(int level) { _equipmentTypeLevel->SetLevel(level); }
    RarityType Rarity() const { return _rarity; }
    void SetRarity(RarityType rarity) { _rarity = rarity; }
    bool IsEquipped() const { return _isEquipped; }
    void SetEquipped(bool equipped) { _isEquipped = equipped; }

    // Alert flags, kept by the alert systems; each raises its event only for a new value.
    bool IsEquipAvailable() const { return _isEquipAvailable; }
    void SetEquipAvailable(bool available);
    bool IsUpgradeAvailable() const { return _isUpgradeAvailable; }
    void SetUpgradeAvailable(bool available);

    // Same definition, type level, rarity and equipped flag; no alert flags.
    std::shared_ptr<EquipmentItem> GetCopy() const;

    Event<EquipmentItem&> OnLevelChanged;
    Event<bool> OnEquipStatusChanged;
    Event<bool> OnUpgradeStatusChanged;

  private:
    const EquipmentItemData& _data;
    std::shared_ptr<EquipmentTypeLevel> _equipmentTypeLevel;
    RarityType _rarity;
    bool _isEquipped;
    bool _isEquipAvailable = false;
    bool _isUpgradeAvailable = false;
    Connection _levelChanged;
};

using EquipmentItemPtr = std::shared_ptr<EquipmentItem>;

}  // namespace quorvane
