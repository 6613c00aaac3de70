#pragma once
// The debug tools' configuration (content/debug/debugger.json): two switches that bypass feature locks and
// menu tutorials in development builds, and the items and chests that the debug options and scripted
// unlock actions hand out. The switches read false outside a development build whatever the file holds.

#include "defs/items/inventory_item_data.h"
#include "defs/items/purchase_data.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

class DebuggerConfig {
  public:
    // Development is the platform's flag (Platform::IsDevelopment).
    bool IsFeatureUnlocked(bool developmentBuild) const { return developmentBuild && _isFeatureUnlocked; }
    bool IsTutorialIgnore(bool developmentBuild) const { return developmentBuild && _isTutorialIgnore; }

    const quorvane::InventoryItemData* MoneyItemData() const { return _moneyItemData.Get(); }
    const quorvane::InventoryItemData* GemItemData() const { return _gemItemData.Get(); }
    const std::vector<Ref<quorvane::InventoryItemData>>& Keys() const { return _keys; }
    const std::vector<Ref<quorvane::InventoryItemData>>& AllInventoryItems() const {
        return _allInventoryItems;
    }
    const quorvane::InventoryItemData* DarkStarItemData() const { return _darkStarItemData.Get(); }
    const quorvane::InventoryItemData* HeroMaterialItemData() const { return _heroMaterialItemData.Get(); }
    const std::vector<Ref<ChestData>>& Chests() const { return _chests; }
    const std::vector<Ref<quorvane::InventoryItemData>>& Materials() const { return _materials; }

  private:
    std::string _guid;
    bool _isFeatureUnlocked = false;
    bool _isTutorialIgnore = false;
    Ref<quorvane::InventoryItemData> _moneyItemData;
    Ref<quorvane::InventoryItemData> _gemItemData;
    std::vector<Ref<quorvane::InventoryItemData>> _keys;
    std::vector<Ref<quorvane::InventoryItemData>> _allInventoryItems;
    Ref<quorvane::InventoryItemData> _darkStarItemData;
    Ref<quorvane::InventoryItemData> _heroMaterialItemData;
    std::vector<Ref<ChestData>> _chests;
    // The folder and prefix serve the authoring tool that gathers the materials.
    std::string _materialsFolderPath;
    std::string _materialsNamePrefix;
    std::vector<Ref<quorvane::InventoryItemData>> _materials;
    BOOST_DESCRIBE_CLASS(DebuggerConfig, (), (), (),
                         (_guid, _isFeatureUnlocked, _isTutorialIgnore, _moneyItemData, _gemItemData, _keys,
                          _allInventoryItems, _darkStarItemData, _heroMaterialItemData, _chests,
                          _materialsFolderPath, _materialsNamePrefix, _materials))
};

// The content folder "debug" holds the DebuggerConfig.
void RegisterDebugKinds(KindRegistry& kinds);

}  // namespace quorvane
