#pragma once
// An owned equipment item as every list draws it: the rarity's frame, a type tile in the rarity's colour,
// the item's picture with its slot type's mark, and its level. Levels are 0-based and labels 1-based.
// The element follows its item's level while shown; a click hands the item to whoever built the element.
//
// The merge list's element adds an equipped mark and a selected mark; the merge panel's slot adds a
// faded look for a place the pick has not filled yet.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"

#include <functional>
#include <string>

namespace quorvane {

class CanvasGroup;
class Image;
class Node;
class RarityConfig;
class Text;
class UIButtonClick;

// "Lvl.{0}" with the 1-based level.
std::string EquipmentLevelLabel(int level);

class UIEquipmentElement : public Component {
  public:
    using OnClicked = std::function<void(const EquipmentItemPtr&)>;

    struct Parts {
        UIButtonClick& button;
        Image& itemFrame;
        Image& typeFrame;
        Image& icon;
        Image& typeIcon;
        Text& level;
    };

    explicit UIEquipmentElement(Parts parts) : _parts(parts) {}

    void Construct(const EquipmentItemPtr& item, const RarityConfig& rarities, OnClicked onButtonClicked);
    const EquipmentItemPtr& Item() const { return _item; }
    const Parts& GetParts() const { return _parts; }

    Event<const EquipmentItemPtr&> OnConstructed;
    Event<> OnLevelChanged;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _levelChanged.Disconnect(); }

  private:
    void Subscribe();
    void RefreshLevel();

    Parts _parts;
    EquipmentItemPtr _item;
    OnClicked _onButtonClicked;
    Connection _levelChanged;
    Connection _clicked;
};

// Draws the item into the parts, the level label included.
void DrawEquipmentItem(const UIEquipmentElement::Parts& parts, const EquipmentItem& item,
                       const RarityConfig& rarities);

class UIEquipmentMergeElement : public UIEquipmentElement {
  public:
    UIEquipmentMergeElement(Parts parts, Node& equippedMark, Node& selectedMark)
        : UIEquipmentElement(parts), _equippedMark(equippedMark), _selectedMark(selectedMark) {}

    void SetEquipped(bool equipped);
    void SetSelected(bool selected);
    bool IsSelected() const;

  private:
    Node& _equippedMark;
    Node& _selectedMark;
};

class UIMergeProcessSlot : public UIEquipmentElement {
  public:
    static constexpr float kInactiveAlpha = 0.25f;

    UIMergeProcessSlot(Parts parts, CanvasGroup& group) : UIEquipmentElement(parts), _group(group) {}

    // Active: opaque, interactable, level shown. Inactive: faded, touches pass through, level hidden.
    void SetActive(bool active);

  private:
    CanvasGroup& _group;
};

}  // namespace quorvane
