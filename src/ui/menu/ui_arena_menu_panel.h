#pragma once
// The arena tab's panel: the player's rating with its tier's name and icon, the entries left with the
// time to the next one while any are missing, and the Fight button, which spends an entry or, with none
// left, offers more. While shown, the header shows the arena tickets instead of the energy.

#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"

namespace quorvane {

class AnalyticsUILocationTracker;
class IArenaEntry;
class IArenaRating;
class IArenaTickets;
class Image;
class Node;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;

class UIArenaMenuPanel : public Component {
  public:
    struct Parts {
        UIButtonClick& fightButton;
        Text& fightTicketsText;
        Text& rankText;
        Text& tierNameText;
        Image& tierIcon;
        Text& ticketCountText;
        Node& ticketTimerContainer;
        Text& ticketTimerText;
        UIButtonClick& buyTicketsButton;
        Color noTicketsColor = Color{1, 0, 0, 1};
    };

    explicit UIArenaMenuPanel(Parts parts);

    void Construct(IArenaEntry& gameStateMachine, IArenaRating& arenaSystem, IArenaTickets& arenaTicketSystem,
                   UIMenuSceneNavigation& uiMenuSceneNavigation, AnalyticsUILocationTracker& locationTracker);

    UIButtonClick& FightButton() const { return _fightButton; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void UpdateRank();
    void UpdateTickets();
    void UpdateTimer();
    void OnFightClicked();
    void OnBuyTicketsClicked();

    UIButtonClick& _fightButton;
    Text& _fightTicketsText;
    Color _noTicketsColor;
    Text& _rankText;
    Text& _tierNameText;
    Image& _tierIcon;
    Text& _ticketCountText;
    Node& _ticketTimerContainer;
    Text& _ticketTimerText;
    UIButtonClick& _buyTicketsButton;
    IArenaEntry* _gameStateMachine = nullptr;
    IArenaRating* _arenaSystem = nullptr;
    IArenaTickets* _arenaTicketSystem = nullptr;
    UIMenuSceneNavigation* _uiMenuSceneNavigation = nullptr;
    AnalyticsUILocationTracker* _locationTracker = nullptr;
    Color _fightTicketsDefaultColor;
    Connections _connections;
};

}  // namespace quorvane
