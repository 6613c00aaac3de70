#pragma once
// The panel that tells everything about one owned item: its picture, rarity, name and description, its
// main stat at its level, the modifiers its rarities unlock, and the controls to equip and level it. It
// is a plain panel, opened by a click on an item or a slot and closed by its button; while shown it
// follows the item's level.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"

#include <string>

namespace quorvane {

class Image;
class PlayerStatInfoCollection;
class RarityConfig;
class Text;
class UIButtonClick;
class UIEquipmentInfoControls;
class UIEquipmentUpgradesView;
class UIStatElement;

// "Level: {0}/{1}" with the 1-based level and the 1-based highest level.
std::string EquipmentLevelOfMax(const EquipmentItem& item);

class UIEquipmentInfoPopup : public Component {
  public:
    struct Parts {
        Image& itemFrame;
        Image& typeFrame;
        Image& icon;
        Image& typeIcon;
        UIStatElement& stat;
        Image& rarityIcon;
        Text& rarityTitle;
        Text& name;
        Text& description;
        Text& level;
        UIEquipmentUpgradesView& upgrades;
        UIEquipmentInfoControls& controls;
        UIButtonClick& close;
        Text* cardLevel = nullptr;  // the card's own "Lvl." line, where the card has one
    };

    UIEquipmentInfoPopup(Parts parts, const RarityConfig& rarities, const PlayerStatInfoCollection& infos)
        : _parts(parts), _rarities(rarities), _infos(infos) {}

    void Open(const EquipmentItemPtr& item);
    void Close();
    bool IsOpen() const;
    const EquipmentItemPtr& Item() const { return _item; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _levelChanged.Disconnect(); }

  private:
    void Fill();
    void WriteLevel();

    Parts _parts;
    const RarityConfig& _rarities;
    const PlayerStatInfoCollection& _infos;
    EquipmentItemPtr _item;
    Connection _levelChanged, _closed;
};

}  // namespace quorvane
