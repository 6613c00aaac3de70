#pragma once
// The stage chest panel: a scrolling list with one row of chest tiers for every stage of the current
// mode that has been reached, from the first stage down, opened on the selected stage. Rows are made as
// the list first needs them and kept; a claim in any row refreshes them all.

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
    };

    UIStageInfoPanel(Parts parts, StageSystem& stageSystem, StageChestSystem& stageChestSystem)
        : UIBasePopup(parts.closeButton, parts.background),
          _parts(std::move(parts)),
          _stageSystem(stageSystem),
          _stageChestSystem(stageChestSystem) {}

    // After the rows of a show are bound (a menu tutorial waits for it).
    Event<> OnElementsCreated;

    int StageCount() const { return _stageCount; }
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

    Parts _parts;
    float _paddingTop = 40;
    float _paddingBottom = 60;
    float _spacing = 30;
    StageSystem& _stageSystem;
    StageChestSystem& _stageChestSystem;
    std::vector<UIStageChestGroupElement*> _rows;  // row i shows stage i
    int _stageCount = 0;
    Connections _connections;
};

}  // namespace quorvane
