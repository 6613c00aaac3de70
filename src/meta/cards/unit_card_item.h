#pragma once
// The player's state of one unit card: the collection's card state, plus whether its building card is new
// to the runs (the in-run offers mark it until it is first played), the hero that brings it, and the runes
// that its level-ups unlocked and that no boss chest has offered since.

#include "defs/cards/unit_card_item_data.h"
#include "meta/cards/base_collectible_item.h"

#include "engine/base/event.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class HeroItemData;

class UnitCardItem final : public BaseCollectibleItem<UnitCardItemData> {
  public:
    explicit UnitCardItem(const UnitCardItemData& data) : BaseCollectibleItem(data) {}

    bool IsNewGameplay() const { return _isNewGameplay; }
    void SetIsNewGameplay(bool value) {
        if (_isNewGameplay == value)
            return;
        _isNewGameplay = value;
        OnIsNewGameplayChanged(value);
    }
    // Linked at every start, never saved; null for a card that no hero brings.
    const HeroItemData* HeroItem() const { return _heroItem; }
    void SetHeroItem(const HeroItemData* hero) { _heroItem = hero; }
    std::vector<std::string>& NewRuneGuids() { return _newRuneGuids; }
    const std::vector<std::string>& NewRuneGuids() const { return _newRuneGuids; }

    // Detached, for the simulators: the definition, level, unlocked flag, hero and rune marks.
    std::unique_ptr<UnitCardItem> GetCopy() const {
        auto copy = std::make_unique<UnitCardItem>(Data());
        copy->SetLevel(Level());
        copy->SetIsUnlocked(IsUnlocked());
        copy->_heroItem = _heroItem;
        copy->_isNewGameplay = _isNewGameplay;
        copy->_newRuneGuids = _newRuneGuids;
        return copy;
    }

    Event<bool> OnIsNewGameplayChanged;

  private:
    bool _isNewGameplay = false;
    const HeroItemData* _heroItem = nullptr;
    std::vector<std::string> _newRuneGuids;
};

}  // namespace quorvane
