#pragma once
// The first stage's lesson on the first level-up offer: the tap mark points at the first offered card
// whose building fields the taught unit, and the lesson ends when that card is taken; when another card is
// taken, the mark goes and the lesson points again at the next offer. An offer without such a card has
// nothing to teach: the lesson closes unrecorded and leaves the offer as it is.

#include "engine/base/event.h"
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"
#include "ui/run/tutorials/tutorial_targets.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

namespace quorvane {

class StageSystem;
class UIUpgradeItem;
class UIUpgradesPanel;
class UnitData;

class UIUnitSelectionGameplayTutorialView : public UIBaseGameplayTutorialView {
  public:
    UIUnitSelectionGameplayTutorialView(const UnitData* targetUnitData, UIUpgradesPanel& upgradesPanel,
                                        ITutorialTap* tutorialTap)
        : _targetUnitData(targetUnitData), _uiUpgradesPanel(upgradesPanel), _uiTutorialTap(tutorialTap) {}

    // The card the lesson points at, while it runs.
    UIUpgradeItem* TargetItem() const { return _targetItem; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void PointAtTarget();
    void OnUpgradeSelected(UIUpgradeItem& item);

    const UnitData* _targetUnitData;
    UIUpgradesPanel& _uiUpgradesPanel;
    ITutorialTap* _uiTutorialTap;
    UIUpgradeItem* _targetItem = nullptr;
    Connection _onUpgradeSelected;
    Connection _spawned;
    Connection _anySelected;
};

class UnitSelectionGameplayTutorialPresenter : public BaseGameplayTutorialPresenter {
  public:
    static constexpr int REQUIRED_STAGE_INDEX = 0;

    UnitSelectionGameplayTutorialPresenter(Settings settings, UIUnitSelectionGameplayTutorialView& view,
                                           UIUpgradesPanel& upgradesPanel, StageSystem& stageSystem)
        : BaseGameplayTutorialPresenter(std::move(settings), view),
          _upgradesPanel(upgradesPanel),
          _stageSystem(stageSystem) {}

    void Initialize() override;
    void OnDestroyed() override;

  private:
    UIUpgradesPanel& _upgradesPanel;
    StageSystem& _stageSystem;
    Connection _spawned;
};

}  // namespace quorvane
