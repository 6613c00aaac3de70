#include "ui/menu/menu_models.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/items/inventory_item_data.h"
#include "meta/economy/inventory_system.h"
#include "meta/features/feature_unlock_system.h"

namespace quorvane {

class InventoryHeldItems::Item final : public IHeldItem {
  public:
    explicit Item(InventoryItem& item)
        : _item(item), _guid(item.InventoryItemData()->Guid()), _icon(item.InventoryItemData()->Icon().name) {
        _forward =
            _item.OnAmountChanged.Connect([this](InventoryItem& changed) { _changed(changed.Amount()); });
    }
    const std::string& Guid() const override { return _guid; }
    const std::string& Icon() const override { return _icon; }
    std::int64_t Amount() const override { return _item.Amount(); }
    Event<std::int64_t>& OnAmountChanged() override { return _changed; }

  private:
    InventoryItem& _item;
    std::string _guid, _icon;
    Event<std::int64_t> _changed;
    Connection _forward;
};

InventoryHeldItems::InventoryHeldItems(InventorySystem& inventory) : _inventory(inventory) {}
InventoryHeldItems::~InventoryHeldItems() = default;

IHeldItem* InventoryHeldItems::Find(const std::string& guid) {
    if (auto found = _items.find(guid); found != _items.end())
        return found->second.get();
    InventoryItem* item = _inventory.GetItem(guid);
    if (item == nullptr || item->InventoryItemData() == nullptr)
        return nullptr;
    return _items.emplace(guid, std::make_unique<Item>(*item)).first->second.get();
}

bool MenuCardPackCohort::IsCohortB() const {
    return _provider.IsCohortB();
}

Event<>& MenuCardPackCohort::OnVariantChanged() {
    return _provider.OnVariantChanged;
}

class MenuNavigationFeatures::Item final : public INavigationFeatureItem {
  public:
    explicit Item(FeatureItem& item) : _item(item) {
        _forward = _item.OnFeatureItemStatusChanged.Connect([this](const FeatureItem&) { _changed(); });
    }
    bool IsUnlocked() const override { return _item.IsUnlocked(); }
    Event<>& OnFeatureItemStatusChanged() override { return _changed; }

  private:
    FeatureItem& _item;
    Event<> _changed;
    Connection _forward;
};

MenuNavigationFeatures::MenuNavigationFeatures(FeatureUnlockSystem& features) : _features(features) {}
MenuNavigationFeatures::~MenuNavigationFeatures() = default;

INavigationFeatureItem* MenuNavigationFeatures::GetFeatureItem(const std::string& guid) {
    if (auto found = _items.find(guid); found != _items.end())
        return found->second.get();
    FeatureItem* item = _features.GetFeatureItem(guid);
    if (item == nullptr)
        return nullptr;
    return _items.emplace(guid, std::make_unique<Item>(*item)).first->second.get();
}

}  // namespace quorvane
