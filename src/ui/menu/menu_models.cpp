/*
 * Backs the menu's narrow interfaces with the game's systems, passing reads and change events
 * straight through; the feature lookup alone keeps state, a cache of wrapped items by guid.
 */
#include "ui/menu/menu_models.h"

#include "core/remote_config/card_pack_variant.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stats/player_power_system.h"

namespace quorvane {

bool MenuCardPackCohort::IsCohortB() const {
    return _provider.IsCohortB();
}

Event<>& MenuCardPackCohort::OnVariantChanged() {
    return _provider.OnVariantChanged;
}

int MenuPlayerPower::Power() const {
    return _power.CurrentPower();
}

Event<int, int>& MenuPlayerPower::OnPowerChanged() {
    return _power.OnPowerChanged;
}

// Its handler captures this, so an Item must stay at one address; the map holds it through
// unique_ptr.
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
// Defined here because deleting the map's items needs Item complete, and the header just declares
// it.
MenuNavigationFeatures::~MenuNavigationFeatures() = default;

// A guid that is not found is not cached, so a later call asks again.
INavigationFeatureItem* MenuNavigationFeatures::GetFeatureItem(const std::string& guid) {
    if (auto found = _items.find(guid); found != _items.end())
        return found->second.get();
    FeatureItem* item = _features.GetFeatureItem(guid);
    if (item == nullptr)
        return nullptr;
    return _items.emplace(guid, std::make_unique<Item>(*item)).first->second.get();
}

}  // namespace quorvane
