/*
 * Holds the chosen sort type, writes it on the button and puts list elements in that order. A
 * click switches the type, rewrites the label and raises OnSortTypeChanged; the sorter keeps no
 * list, so the listener has to call Sort with its own elements.
 */
#include "ui/equipment/ui_equipment_sorter.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/kit/ui_button_click.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <vector>

namespace quorvane {

std::string FirstCharacterToUpper(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string GetTitle(EquipmentSortType type) {
    // RARITY becomes "rarity" and then "Rarity".
    std::string name = boost::describe::enum_to_string(type, "");
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return FirstCharacterToUpper(std::move(name));
}

// Rarity 3 at level 1 goes before rarity 2 at level 9 by RARITY, and after it by LEVEL. Items
// equal in both give false either way round, as std::stable_sort requires.
bool SortsBefore(EquipmentSortType type, const EquipmentItem& a, const EquipmentItem& b) {
    const int rarityA = static_cast<int>(a.Rarity()), rarityB = static_cast<int>(b.Rarity());
    if (type == EquipmentSortType::RARITY)
        return rarityA != rarityB ? rarityA > rarityB : a.Level() > b.Level();
    return a.Level() != b.Level() ? a.Level() > b.Level() : rarityA > rarityB;
}

void UIEquipmentSorter::OnCreated() {
    _clicked = _button.OnClick().Connect([this] { Advance(); });
    Write();
}

void UIEquipmentSorter::Advance() {
    _sortType = _sortType == EquipmentSortType::RARITY ? EquipmentSortType::LEVEL : EquipmentSortType::RARITY;
    Write();
    OnSortTypeChanged();
}

void UIEquipmentSorter::Write() {
    _text.SetText("By " + GetTitle(_sortType));
}

void UIEquipmentSorter::Sort(const Elements& elements) const {
    std::vector<std::pair<const EquipmentItem*, UIEquipmentElement*>> entries;
    for (const auto& [item, element] : elements)
        entries.emplace_back(item, element);
    // The stable sort leaves items of equal rarity and level in the map's order, so they don't
    // swap places between sorts.
    std::stable_sort(entries.begin(), entries.end(), [this](const auto& a, const auto& b) {
        return SortsBefore(_sortType, *a.first, *b.first);
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].second->GetNode().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace quorvane
