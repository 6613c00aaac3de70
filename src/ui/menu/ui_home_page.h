#pragma once
// The home page of the menu: the selected stage's name, which follows the selection and the mode (its
// number is the stage selector's), and the Play button. Play starts a stage run when the player has the
// energy a run costs, and opens the energy shop when not; when the battle cannot be entered the page says
// so in a toast. A stage the player cannot play yet leaves Play refusing, with the stage that opens it.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class EnergySystem;
class IGameplayEntry;
class NotificationService;
class StageSystem;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;

class UIHomePage : public Component {
  public:
    static constexpr const char* kBattleRefused = "The battle is not ready yet. Check back soon!";

    struct Parts {
        Text& stageName;
        UIButtonClick& playButton;
        Text* playPrice = nullptr;  // the energy a run costs
    };
    struct Systems {
        StageSystem& stages;
        EnergySystem& energy;
        UIMenuSceneNavigation& navigation;
        IGameplayEntry& gameplay;
        NotificationService& notifications;
    };

    UIHomePage(Parts parts, Systems systems) : _parts(parts), _systems(systems) {}

    // The Play button's action.
    void PlayButtonClicked();

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Refresh();
    void RefreshPlayButton();
    void Play();

    Parts _parts;
    Systems _systems;
    Connections _connections;
};

}  // namespace quorvane
