#pragma once
// The battle screen's panel during placement: the Fight button with its row, the cards counter, the
// grid-expand button, the mystery-shop and rock-paper-scissors buttons, the sell button and the building
// info. It decides which of them show, from the card being dragged, the pressed building, expand mode,
// the held expand and shop items, the first waves' hold on the Fight button, and whether the player ever
// received run coins; and it reports every press of Fight. Each time it is shown it recomputes all.

#include "battle/run/gameplay_scene_navigation.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class BuildingHoverController;
class BuildingPlacementStateTracker;
class IFightButtonRule;
class GameplayConfig;
class GameplayInventorySystem;
class GridExpandSystem;
class InventoryItem;
class Node;
class PlayerGameplayProgressService;
class UIButtonClick;
class WaveSystem;
enum class BuildingInfoStatus : std::int32_t;

class UIBuildingPlacementPanel : public Component, public IBuildingPlacementPanel {
  public:
    struct Parts {
        Node& buttonsContainer;
        UIButtonClick& fightButton;
        Node& statsView;
        Node& cardsCounter;
        Node& expandButton;
        Node* shopButton = nullptr;
        Node* sellButton = nullptr;
        Node* rpsButton = nullptr;
    };
    struct Board {
        BuildingPlacementStateTracker& stateTracker;
        const GameplayConfig& gameplayConfig;
        WaveSystem* waveSystem = nullptr;
        GridExpandSystem& gridExpandSystem;
        GameplayInventorySystem& gameplayInventorySystem;
        // Shows or hides the card hand (the scene's navigation).
        std::function<void(bool)> showCardHandHolder;
        BuildingHoverController* hoverController = nullptr;
        // None: the sell button always shows and the rock-paper-scissors button never does.
        PlayerGameplayProgressService* progressService = nullptr;
        // None: the Fight button is never held back.
        IFightButtonRule* fightButtonRule = nullptr;
    };

    UIBuildingPlacementPanel(Parts parts, Board board) : _parts(parts), _board(std::move(board)) {}

    Event<>& OnFightButtonClicked() override { return _onFightButtonClicked; }
    // The rock-paper-scissors button comes with the mini-game's views, after the panel.
    void SetRpsButton(Node* button);

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnPlacementStateChanged(BuildingInfoStatus status);
    void OnHoverChanged();
    void OnExpandModeChanged();
    void UpdateFightContainer();
    void UpdateCardsCounter();
    void UpdateExpandButton();
    void UpdateShopButton();
    void UpdateSellAndRpsButtons();
    bool IsExpandModeOn() const;
    bool IsBuildingPressed() const;

    Parts _parts;
    Board _board;
    Event<> _onFightButtonClicked;
    InventoryItem* _expandItem = nullptr;
    InventoryItem* _gameplayCardItem = nullptr;
    Connections _connections;
};

}  // namespace quorvane
