#pragma once
// The stage chest panel: a scrolling list with one row of chest tiers for every stage of the shown mode
// that has been reached, from the first stage down, opened on the selected stage. Only the rows in view
// exist: a small pool of them is bound to whichever stages the scroll shows, so a player far into the
// looped stages scrolls hundreds of stages with a handful of rows. A claim refreshes the rows shown. A
// tap on a row selects its stage (an older one than the newest asks first), and "Go to Stage" closes the
// panel on the selection.

#include "engine/base/event.h"
#include "meta/stages/stage_mode.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class ScrollView;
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
        ScrollView& scrollRect;  // the viewport
        RectTransform& content;  // anchored along the viewport's top
        RowFactory createRow;    // the row template
        float rowHeight = 330;
        UIButtonClick* goToStageButton = nullptr;
        Text* goToStageText = nullptr;
        // The normal and hard tabs over the list, with their marks for a tier waiting in the other mode.
        UIStageModeTabPair* tabPair = nullptr;
        Node* normalModeTabAlert = nullptr;
        Node* hardModeTabAlert = nullptr;
    };

    UIStageInfoPanel(Parts parts, StageSystem& stageSystem, StageChestSystem& stageChestSystem);

    // After the rows of a show are bound (a menu tutorial waits for it).
    Event<> OnElementsCreated;

    // The shared confirmation asked before moving to an older stage; none: the move is made at once.
    void Inject(UIConfirmationPopup* confirmationPopup) { _confirmationPopup = confirmationPopup; }

    int StageCount() const { return _stageCount; }
    StageModeType DisplayedModeType() const { return _displayedModeType; }
    std::size_t PoolSize() const { return _pooledElements.size(); }
    int SelectedStageIndex() const { return _selectedStageIndex; }
    void SelectGroupByStageIndex(int stageIndex);
    void OnGroupClicked(int stageIndex);
    // The shown row of the stage, or null.
    UIStageChestGroupElement* GetBoundElement(int stageIndex) const;
    UIStageChestGroupElement* FirstGroupElement() const { return GetBoundElement(0); }

    void LateUpdate(float) override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    float Step() const { return _parts.rowHeight + _spacing; }
    float RowTop(int stageIndex) const { return _paddingTop + Step() * static_cast<float>(stageIndex); }
    void Rebuild(StageModeType mode);
    void EnsurePool();
    void RefreshVisibleRows(bool force);
    void Bind(UIStageChestGroupElement& row, int stageIndex);
    void Snap();
    void ApplySelection(int stageIndex);
    void SelectStage(int stageIndex);
    void GoToStage();
    void OnModeSelected(StageModeType mode);
    void OnChestStateChanged();
    void RefreshTabAlerts();

    Parts _parts;
    float _paddingTop = 40;
    float _paddingBottom = 60;
    float _spacing = 30;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    std::vector<UIStageChestGroupElement*> _pooledElements;  // never shrinks
    bool _poolGrew = false;
    StageModeType _displayedModeType = StageModeType::NORMAL;
    int _stageCount = 0;
    int _selectedStageIndex = -1;
    bool _snapNextFrame = false;  // once the layout of the show has settled
    UIConfirmationPopup* _confirmationPopup = nullptr;
    Connections _connections;
    Connections _rowClicks;  // for the rows' lifetime
};

}  // namespace quorvane
