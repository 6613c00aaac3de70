/*
 * Watches the unit cards attached to one hero and works out whether any of them is new. Init
 * replaces the watched set, and each card's change signal leads back to Refresh, which looks at
 * the whole set again.
 */
#include "ui/heroes/ui_hero_unit_card_new_alert.h"

#include "engine/scene/node.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_system.h"

#include <algorithm>

namespace quorvane {

void UIHeroUnitCardNewAlert::Init(const HeroItem& heroItem) {
    StopTracking();
    _heroItem = &heroItem;
    for (const UnitCardItemData* data : heroItem.Data().AttachedUnitCards()) {
        UnitCardItem* card = data == nullptr ? nullptr : _unitCardSystem.GetItemByData(*data);
        if (card == nullptr)
            continue;
        _cardConnections += card->OnIsNewChanged.Connect([this](bool) { Refresh(); });
        _trackedCards.push_back(card);
    }
    Refresh();
}

void UIHeroUnitCardNewAlert::StopTracking() {
    _cardConnections.Clear();
    _trackedCards.clear();
}

void UIHeroUnitCardNewAlert::Refresh() {
    // The signal's own value is not enough: if one of two new cards is seen, the mark must stay
    // for the other. No tracked cards means not visible.
    _visible = std::any_of(_trackedCards.begin(), _trackedCards.end(),
                           [](const UnitCardItem* card) { return card->IsNew(); });
    if (_alertMark == nullptr)
        return;
    _alertMark->SetActive(_visible);
    OnAlertVisibilityChanged(_visible);
}

}  // namespace quorvane
