#pragma once
// The talents tutorial: both talent draw prices are topped up so one draw can be paid, then the mark leads
// to the gear tab, to the talents section of the gear page and to the draw button; the draw starting ends
// the tutorial.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

namespace quorvane {

class InventorySystem;
class Node;
class TalentCollectionSystem;
class UITalentCollectionPanel;

class UITalentCollectionMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        Node& gearPage;
        RectTransform& gearNavigationButtonContainer;
        UIButtonClick& gearNavigationButtonClick;
        RectTransform& talentsTabContainer;
        UIButtonClick& talentsTabClick;
        UITalentCollectionPanel& uiTalentCollectionPanel;
        RectTransform& drawButtonContainer;
    };
    struct Systems {
        TalentCollectionSystem& talentCollectionSystem;
        InventorySystem& inventorySystem;
    };

    UITalentCollectionMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts,
                                   Systems systems)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts), _systems(systems) {}

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void ValidateRequiredResources();
    // Points at what leads on from where the player is.
    void NextStep();
    void CompleteTutorialStep();

    Parts _parts;
    Systems _systems;
    Connections _connections;
};

}  // namespace quorvane
