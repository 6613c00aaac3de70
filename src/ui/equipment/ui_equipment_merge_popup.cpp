/*
 * Redraws the merge panel from the presenter's pick, of which no copy is kept here. The
 * presenter's selected and deselected events lead to a redraw chosen by how many items are now
 * picked, and its cleared event to the starting look. Merging hands the pick to the merge system
 * and then clears the presenter, so the panel goes back through that same cleared event. The
 * connections live from OnEnabled to OnDisabled.
 */
#include "ui/equipment/ui_equipment_merge_popup.h"

#include "core/formats/number_format.h"
#include "core/formats/text_colors.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/equipment/equipment_merge_presenter.h"
#include "meta/equipment/equipment_merge_system.h"
#include "ui/equipment/ui_equipment_element.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {
namespace {

// In the stat format of every other stat text, so that 35 x 1.1 reads 38.5 and not 38.500004.
std::string Plain(float value) {
    return FormatStat(value);
}

float MainStat(const EquipmentItem& item) {
    return item.Data().MainStatData().GetStatValue(item.Rarity(), item.Level());
}

}  // namespace

// The max level on both sides is the first item's; just the stat is read from the result, at the
// result's own rarity and level.
std::string MergeDescription(const EquipmentItem& first, const EquipmentItem& result) {
    const int maxLevel = first.Data().MaxLevel();
    return fmt::format("{}\nMax Level {} > {}\nStat {} > {}", first.Data().Title(), maxLevel,
                       ToGreenColor(std::to_string(maxLevel)), Plain(MainStat(first)),
                       ToGreenColor(Plain(MainStat(result))));
}

std::string MergeMessage(const EquipmentItem& first) {
    return "Required materials: 2x " + ToGreenColor(first.Data().Title());
}

void UIEquipmentMergePopup::OnEnabled() {
    _connections += _parts.mergeButton.OnClick().Connect([this] { Merge(); });
    _connections += _parts.closeButton.OnClick().Connect([this] { Close(); });
    EquipmentMergePresenter& presenter = _systems.presenter;
    _connections += presenter.OnItemSelected.Connect([this](const EquipmentItemPtr&) { OnItemSelected(); });
    _connections +=
        presenter.OnItemDeselected.Connect([this](const EquipmentItemPtr&) { OnItemDeselected(); });
    _connections += presenter.OnItemsCleared.Connect([this] { Reset(); });
    // The events report changes only, so the starting look has to be drawn here.
    Reset();
}

void UIEquipmentMergePopup::OnDisabled() {
    // Disconnecting comes first, so that the clear below no longer reaches Reset on a panel that
    // is being hidden.
    _connections.Clear();
    _systems.presenter.Clear();
}

void UIEquipmentMergePopup::Reset() {
    for (UIMergeProcessSlot* slot : _parts.slots)
        slot->GetNode().SetActive(false);
    _parts.result.GetNode().SetActive(false);
    _parts.description.SetText(kSelectText);
    _parts.message.SetActive(false);
    _parts.mergeButton.GetNode().SetActive(false);
}

// The first pick draws all three places, the result and the texts. The second and third then need
// just their own place, whose index is the count minus one.
void UIEquipmentMergePopup::OnItemSelected() {
    const auto& selected = _systems.presenter.SelectedMergeItems();
    switch (selected.size()) {
        case 1:
            RefreshSlots();
            // The empty last argument gives the result no click handler, unlike the three places.
            _parts.result.Construct(_systems.presenter.ResultItem(), _systems.rarities, {});
            _parts.result.GetNode().SetActive(true);
            ShowMessage();
            break;
        case 2:
            RefreshSlot(1);
            break;
        case 3:
            RefreshSlot(2);
            _parts.mergeButton.GetNode().SetActive(true);
            _parts.message.SetActive(false);
            break;
        default:
            break;
    }
}

// The handler is not told which place was freed, so it redraws all of them. With A and C left,
// place 0 shows A, place 1 shows C and place 2 shows A faded.
void UIEquipmentMergePopup::OnItemDeselected() {
    switch (_systems.presenter.SelectedMergeItems().size()) {
        case 0:
            Reset();
            break;
        case 1:
            RefreshSlots();
            break;
        case 2:
            // Undoes what the third pick did: the button goes and the message comes back.
            RefreshSlots();
            _parts.mergeButton.GetNode().SetActive(false);
            ShowMessage();
            break;
        default:
            break;
    }
}

void UIEquipmentMergePopup::RefreshSlots() {
    for (std::size_t i = 0; i < _parts.slots.size(); ++i)
        RefreshSlot(i);
}

// A place not yet filled shows the first pick faded, so the player sees what still has to come.
void UIEquipmentMergePopup::RefreshSlot(std::size_t index) {
    const auto& selected = _systems.presenter.SelectedMergeItems();
    // Calling front() on an empty list is undefined, so without a pick the place stays as it was.
    if (selected.empty())
        return;
    // With one pick, index 0 is filled, while 1 and 2 fall back to the first item. The node is
    // switched on either way; the slot's own SetActive tells filled from faded.
    const bool filled = index < selected.size();
    UIMergeProcessSlot& slot = *_parts.slots[index];
    slot.Construct(filled ? selected[index] : selected.front(), _systems.rarities,
                   [this](const EquipmentItemPtr&) { OnItemSelected(); });
    slot.GetNode().SetActive(true);
    slot.SetActive(filled);
}

void UIEquipmentMergePopup::ShowMessage() {
    const EquipmentItemPtr first = _systems.presenter.SelectedItem();
    const EquipmentItemPtr& result = _systems.presenter.ResultItem();
    // The texts compare the first pick with the result; if either is null, they stay as they were.
    if (first == nullptr || result == nullptr)
        return;
    _parts.messageText.SetText(MergeMessage(*first));
    _parts.message.SetActive(true);
    _parts.description.SetText(MergeDescription(*first, *result));
}

void UIEquipmentMergePopup::Merge() {
    // A copy, so the merge works on a fixed list even if the presenter's pick changes while it
    // runs.
    const std::vector<EquipmentItemPtr> picked = _systems.presenter.SelectedMergeItems();
    _systems.merge.Merge(picked);
    _systems.presenter.Clear();
}

void UIEquipmentMergePopup::Close() {
    // The navigation is optional; without it the close button does nothing.
    if (_systems.navigation != nullptr)
        _systems.navigation->OpenMainMenuPanel();
}

}  // namespace quorvane
