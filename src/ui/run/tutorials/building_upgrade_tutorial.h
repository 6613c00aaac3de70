#pragma once
// The first stage's lesson on merging: at the first level-up offer of the second wave, the offer's card
// for the taught building is pointed at; once it is taken, its card in the hand is pointed at the building
// of the same card on the board, and the other slots are switched off while a card is picked up. The
// lesson ends when that card leaves the hand. When the offer holds no such card, or no building of that
// card stands on the board, there is nothing to teach: the lesson closes unrecorded and restricts nothing.

#include "engine/base/event.h"
#include "ui/run/tutorials/base_gameplay_tutorial_presenter.h"
#include "ui/run/tutorials/tutorial_targets.h"
#include "ui/run/tutorials/ui_base_gameplay_tutorial_view.h"

#include <vector>

namespace quorvane {

class BaseBuildingData;
class StageSystem;
class UIDragPointer;
class UIUpgradeItem;
class UIUpgradesPanel;
class WaveSystem;

class UIBuildingUpgradeGameplayTutorialView : public UIBaseGameplayTutorialView {
  public:
    struct Parts {
        Node& backgroundContainer;
        const BaseBuildingData* targetBuildingData;
        std::vector<TutorialSlotView> buildingSlotViews;
        UIUpgradesPanel& upgradesPanel;
        ITutorialCardHand& cardHandHolder;
        UIDragPointer& dragPointer;
        ITutorialTap* tutorialTap;
    };

    explicit UIBuildingUpgradeGameplayTutorialView(Parts parts) : _parts(std::move(parts)) {}

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    const TutorialSlotView* TargetSlot() const;
    void OnUpgradeSelected(UIUpgradeItem& item);
    void OnCardAdded();
    void OnCardRemoved();
    void UpdateSlotStates();
    void UpdateDragPointer();

    Parts _parts;
    RectTransform* _startRectTransform = nullptr;
    Node* _endWorldTransform = nullptr;
    Connections _hand;
    Connection _cardAdded;
    Connection _itemSelected;
};

class BuildingUpgradeGameplayTutorialPresenter : public BaseGameplayTutorialPresenter {
  public:
    static constexpr int REQUIRED_STAGE_INDEX = 0;
    static constexpr int REQUIRED_WAVE_INDEX = 1;

    BuildingUpgradeGameplayTutorialPresenter(Settings settings, UIBuildingUpgradeGameplayTutorialView& view,
                                             UIUpgradesPanel& upgradesPanel, StageSystem& stageSystem,
                                             WaveSystem& waveSystem)
        : BaseGameplayTutorialPresenter(std::move(settings), view),
          _upgradesPanel(upgradesPanel),
          _stageSystem(stageSystem),
          _waveSystem(waveSystem) {}

    void Initialize() override;
    void OnDestroyed() override;

  private:
    UIUpgradesPanel& _upgradesPanel;
    StageSystem& _stageSystem;
    WaveSystem& _waveSystem;
    Connection _spawned;
};

}  // namespace quorvane
