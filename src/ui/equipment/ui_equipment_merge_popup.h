#pragma once
// The frame of the merge panel: three places for the pick, the item the merge would make, what it
// gains, and the merge button once three are picked. Shown in place of the menu's pages; its close
// button brings the pages back, and hiding it drops the pick.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/equipment/equipment_item.h"

#include <array>
#include <string>

namespace quorvane {

class EquipmentMergePresenter;
class EquipmentMergeSystem;
class Node;
class RarityConfig;
class Text;
class UIButtonClick;
class UIEquipmentElement;
class UIMenuSceneNavigation;
class UIMergeProcessSlot;

// The description of a pick: the title, the unchanged highest level and the main stat before and after.
std::string MergeDescription(const EquipmentItem& first, const EquipmentItem& result);
// "Required materials: 2x " and the first pick's title in green.
std::string MergeMessage(const EquipmentItem& first);

class UIEquipmentMergePopup : public Component {
  public:
    static constexpr const char* kSelectText = "Select equipment to merge!";

    struct Parts {
        std::array<UIMergeProcessSlot*, 3> slots;
        UIEquipmentElement& result;
        UIButtonClick& mergeButton;
        UIButtonClick& closeButton;
        Text& description;
        Node& message;
        Text& messageText;
    };
    struct Systems {
        EquipmentMergeSystem& merge;
        EquipmentMergePresenter& presenter;
        const RarityConfig& rarities;
        UIMenuSceneNavigation* navigation = nullptr;
    };

    UIEquipmentMergePopup(Parts parts, Systems systems) : _parts(parts), _systems(systems) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Reset();
    void OnItemSelected();
    void OnItemDeselected();
    void RefreshSlot(std::size_t index);
    void RefreshSlots();
    void ShowMessage();
    void Merge();
    void Close();

    Parts _parts;
    Systems _systems;
    Connections _connections;
};

}  // namespace quorvane
