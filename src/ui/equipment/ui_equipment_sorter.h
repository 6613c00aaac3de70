#pragma once
// The order of the equipment lists, which the player switches with one button: by rarity (then level)
// or by level (then rarity), higher first. The sorter orders any list's elements by their items and
// moves each element to its place among its siblings.

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace quorvane {

class Text;
class UIButtonClick;
class UIEquipmentElement;

enum class EquipmentSortType { RARITY = 0, LEVEL = 1 };
BOOST_DESCRIBE_ENUM(EquipmentSortType, RARITY, LEVEL)

// The first character in upper case; empty text and a leading capital are left as they are.
std::string FirstCharacterToUpper(std::string text);
// The value's name in lower case with a leading capital: "Rarity", "Level".
std::string GetTitle(EquipmentSortType type);

// Whether a goes before b under the sort type.
bool SortsBefore(EquipmentSortType type, const EquipmentItem& a, const EquipmentItem& b);

class UIEquipmentSorter : public Component {
  public:
    using Elements = OrderedMap<const EquipmentItem*, UIEquipmentElement*>;

    UIEquipmentSorter(UIButtonClick& button, Text& text) : _button(button), _text(text) {}

    EquipmentSortType SortType() const { return _sortType; }
    void Sort(const Elements& elements) const;

    Event<> OnSortTypeChanged;

    void OnCreated() override;

  private:
    void Advance();
    void Write();

    UIButtonClick& _button;
    Text& _text;
    EquipmentSortType _sortType = EquipmentSortType::RARITY;
    Connection _clicked;
};

}  // namespace quorvane
