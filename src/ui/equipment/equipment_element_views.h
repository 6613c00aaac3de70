#pragma once
// The equipment card templates the screens are built from: the grid's element with its equip mark, the
// merge list's element with its equipped and picked marks, and the merge panel's places.

#include "ui/equipment/ui_equipment_element.h"
#include "ui/kit/theme.h"

#include <glm/vec2.hpp>

#include <string>

namespace quorvane {

class Node;
class RectTransform;
class UIEquipmentSorter;

inline constexpr glm::vec2 kEquipmentCardSize{176, 234};

// A card with a button, without an element on it.
UIEquipmentElement::Parts AddEquipmentCard(Node& parent, std::string name, const Theme& theme,
                                           glm::vec2 size);
UIEquipmentMergeElement& AddEquipmentMergeElement(Node& parent, const Theme& theme);
UIMergeProcessSlot& AddMergeProcessSlot(Node& parent, std::string name, const Theme& theme, glm::vec2 size);

// The sort button ("By Rarity" / "By Level"), for the caller to place.
UIEquipmentSorter& AddEquipmentSorter(Node& parent, const Theme& theme);
// A scrolling grid of five cards a row inside the panel, kept `inset` from its edges, its rows `rowInset`
// from the left; returns the layout that the cards go into.
RectTransform& AddEquipmentCardGrid(Node& panel, glm::vec2 inset, float rowInset);

}  // namespace quorvane
