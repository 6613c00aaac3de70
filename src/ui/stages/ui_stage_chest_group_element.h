#pragma once
// One stage's row of chest tiers: the stage's picture and title, with the best castle health it was
// cleared at, and one element per tier. A tap on an unlocked chest claims every unlocked tier of the row
// together, shown in the reward overlay; the row's own button selects its stage.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/stages/stage_chest_system.h"
#include "meta/stages/stage_mode.h"

#include <string>
#include <vector>

namespace quorvane {

class Image;
class Node;
class StageData;
class StageSystem;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UIStageRewardElement;

class UIStageChestGroupElement : public Component {
  public:
    struct Parts {
        Text& title;
        Image* stageIcon = nullptr;
        Node* selectionIndicator = nullptr;
        UIButtonClick* groupButton = nullptr;
        std::vector<UIStageRewardElement*> chestElements;  // the fixed list of the row template
    };

    // The navigation answers whether a reward overlay is showing; without one none ever is.
    UIStageChestGroupElement(Parts parts, const UIMenuSceneNavigation* navigation)
        : _parts(std::move(parts)), _navigation(navigation) {}

    Event<int> OnGroupSelected;

    void Construct(int stageIndex, StageModeType modeType, const StageData& stageData,
                   const StageChestItems& chestItems, StageChestSystem& stageChestSystem,
                   StageSystem& stageSystem);
    void RefreshState() { SetupChestElements(); }
    void SetSelected(bool selected);

    int StageIndex() const { return _stageIndex; }
    UIStageRewardElement* FirstChestElement() const;

    // "Stage 3", "Hard Stage 3", "Stage 3 - Cleared at 62%".
    static std::string Title(StageModeType mode, int stageIndex, const StageSystem& stageSystem);

    void OnEnabled() override;
    void OnDisabled() override { _groupClicked.Disconnect(); }

  private:
    void SetupChestElements();
    void OnChestElementClicked(StageChestItem& item);

    Parts _parts;
    const UIMenuSceneNavigation* _navigation;
    int _stageIndex = -1;
    StageModeType _modeType = StageModeType::NORMAL;
    const StageChestItems* _chestItems = nullptr;
    StageChestSystem* _stageChestSystem = nullptr;
    StageSystem* _stageSystem = nullptr;
    Connections _elementClicks;
    Connection _groupClicked;
};

}  // namespace quorvane
