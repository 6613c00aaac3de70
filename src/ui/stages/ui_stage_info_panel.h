#pragma once
// The stage chest panel: a scrolling list with one row of chest tiers for every stage of the current
// mode that has been reached, from the first stage down, opened on the selected stage. Rows are made as
// the list first needs them and kept; a claim in any row refreshes them all. A tap on a row selects its
// stage (an older one than the newest asks first), and "Go to Stage" closes the panel on the selection.

#include "engine/base/event.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class StageChestSystem;
class StageSystem;
class Text;
class UIConfirmationPopup;
class UIStageModeTabPair;
class UIStageChestGroupElement;

class UIStageInfoPanel : public UIBasePopup {
  public:
    // Makes one row under the content, sized and placed by the panel.
    using RowFactory = std::function<UIStageChestGroupElement&(Node& content)>;

    struct Parts {
        UIButtonClick& closeButton;
        Image* background = nullptr;
        RectTransform& viewport;
        RectTransform& content;  // anchored along the viewport's top
        RowFactory createRow;
        float rowHeight = 330;
        UIButtonClick* goToStageButton = nullptr;
        Text* goToStageText = nullptr;
        // The normal and hard tabs over the list, with their marks for a tier waiting in the other mode.
        UIStageModeTabPair* tabPair = nullptr;
        Node* normalModeTabAlert = nullptr;
        Node* hardModeTabAlert = nullptr;
    };

    UIStageInfoPanel(Parts parts, StageSystem& stageSystem, StageChestSystem& stageChestSystem)
        : UIBasePopup(parts.closeButton, parts.background),
          _parts(std::move(parts)),
          _stageSystem(stageSystem),
          _stageChestSystem(stageChestSystem) {}

    // After the rows of a show are bound (a menu tutorial waits for it).
    Event<> OnElementsCreated;

    // The shared confirmation asked before moving to an older stage; none: the move is made at once.
    void Inject(UIConfirmationPopup* confirmationPopup) { _confirmationPopup = confirmationPopup; }

    int StageCount() const { return _stageCount; }
    int SelectedStageIndex() const { return _selectedStageIndex; }
    void SelectGroupByStageIndex(int stageIndex);
    void OnGroupClicked(int stageIndex);
    // The shown row of the stage, or null.
    UIStageChestGroupElement* GetBoundElement(int stageIndex) const;
    UIStageChestGroupElement* FirstGroupElement() const { return GetBoundElement(0); }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void Rebuild();
    void RefreshRows();
    void SnapTo(int stageIndex);
    void ApplySelection(int stageIndex);
    void SelectStage(int stageIndex);
    void GoToStage();
    void OnModeSelected();
    void RefreshTabAlerts();

    Parts _parts;
    float _paddingTop = 40;
    float _paddingBottom = 60;
    float _spacing = 30;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    std::vector<UIStageChestGroupElement*> _rows;  // row i shows stage i
    int _stageCount = 0;
    int _selectedStageIndex = -1;
    UIConfirmationPopup* _confirmationPopup = nullptr;
    Connections _connections;
    Connections _rowClicks;  // for the rows' lifetime
};

}  // namespace quorvane
