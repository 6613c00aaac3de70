#pragma once
// The player's state of one hero: a card that may also stand in a slot and be offered as a candidate for
// a free one. Both flags raise only on a change.

#include "defs/cards/hero_item_data.h"
#include "meta/cards/base_collectible_item.h"

#include <memory>

namespace quorvane {

class HeroItem final : public BaseCollectibleItem<HeroItemData> {
  public:
    using BaseCollectibleItem::BaseCollectibleItem;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) {
        if (_isActive == value)
            return;
        _isActive = value;
        OnActiveStatusChanged(*this);
    }
    // Written only by the selection alert.
    bool AlertSelection() const { return _alertSelection; }
    void SetAlertSelection(bool value) {
        if (_alertSelection == value)
            return;
        _alertSelection = value;
        OnAlertSelectionChanged();
    }

    // Detached, with no subscribers: the economy simulator's copy.
    std::unique_ptr<HeroItem> GetCopy() const {
        auto copy = std::make_unique<HeroItem>(Data());
        copy->SetLevel(Level());
        copy->SetIsUnlocked(IsUnlocked());
        copy->_isActive = _isActive;
        return copy;
    }

    Event<HeroItem&> OnActiveStatusChanged;
    Event<> OnAlertSelectionChanged;

  private:
    bool _isActive = false;
    bool _alertSelection = false;
};

}  // namespace quorvane
