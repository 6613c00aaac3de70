#pragma once
// The shared detail layout of a unit card: its rarity badge, the numbers that fit its building kind at
// its level, its runes, the kind of card it is and the hero that brings it. A card with no numbers and no
// runes says so instead of showing an empty panel.

#include "meta/cards/unit_card_system.h"
#include "ui/cards/ui_base_collectible_info_popup.h"
#include "ui/cards/unit_card_stat_rows.h"

namespace quorvane {

class UICollectibleModifiersView;

struct UnitCardStatRow {
    Node& row;
    Text& value;
    Text* change = nullptr;  // what the card's level and the player's bonuses add, on the card's page
};

class UIUnitCardInfoPopup
    : public UIBaseCollectibleInfoPopup<UnitCardSystem, UnitCardItem, UnitCardItemData> {
  public:
    struct Parts {
        Image& frameImage;  // the card picture in its rarity's frame
        Image& rarityBadgeImage;
        Text& rarityBadgeText;
        UnitCardStatRow health, damage, attackSpeed, heal, value;
        Node& statsView;
        Text* buildingTypeText = nullptr;
        Text* heroNameText = nullptr;
        UICollectibleModifiersView* collectibleModifiersView = nullptr;  // the runes
        Node* noModifiersInfo = nullptr;  // for a card with numbers and no runes
        Node* noUpgradesInfo = nullptr;   // for a card that never levels
        // Where the numbers would be, for a card that has none: its kind and its hero again.
        Node* compactStats = nullptr;
        Text* compactBuildingTypeText = nullptr;
        Text* compactHeroNameText = nullptr;
    };

    UIUnitCardInfoPopup(CollectibleInfoParts info, Parts parts, UnitCardSystem& unitCardSystem,
                        const RarityConfig& rarityConfig)
        : UIBaseCollectibleInfoPopup(info, unitCardSystem, rarityConfig), _card(parts) {}

    UICollectibleModifiersView* CollectibleModifiersView() const { return _card.collectibleModifiersView; }
    bool IsCompactLayout() const { return _isCompactLayout; }

  protected:
    void SetupView() override;
    void RefreshLevel(UnitCardItem& collectibleItem, bool animated) override;
    virtual void SetupStatsVisibility();
    virtual void RefreshStatsView(bool animated);
    const Parts& CardParts() const { return _card; }

  private:
    void RefreshHeroName();

    Parts _card;
    bool _isCompactLayout = false;
};

}  // namespace quorvane
