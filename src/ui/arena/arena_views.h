#pragma once
// The arena's views in the menu, built in code from the kit: the arena tab's page (the tier badge, the
// rating, the entries left with the time to the next, the Fight button and the buttons of the pass and the
// leaderboard), the rating pass popup, the leaderboard popup and the popup that sells arena scrolls; and the
// adapter through which the page reads the arena's rating and tickets.

#include "engine/scene/component.h"
#include "ui/kit/theme.h"
#include "ui/menu/arena_menu_sources.h"
#include "ui/menu/menu_views.h"

#include <functional>
#include <vector>

namespace quorvane {

class ArenaConfig;
class ArenaLeaderboardProvider;
class ArenaPassSystem;
class ArenaSystem;
class ArenaTicketSystem;
class Node;
class PurchaseData;
class RectTransform;
class Reward;
class UIArenaLeaderboardPopup;
class UIArenaMenuPanel;
class UIArenaPassPopup;
class UIMenuSceneNavigation;
class UIPurchaseArenaTicketPopup;
class VantorAnalyticsEvents;

// The arena panel's view of the arena's systems.
class ArenaMenuSources final : public IArenaRating, public IArenaTickets {
  public:
    ArenaMenuSources(ArenaSystem& arena, ArenaTicketSystem& tickets) : _arena(arena), _tickets(tickets) {}
    int Rating() const override;
    const ArenaTierView* CurrentTier() const override;
    int TicketAmount() const override;
    int MaxTickets() const override;
    TimeSpan TimeToRecover() const override;
    Event<int>& OnAmountChanged() override;
    Event<>& OnTimeChanged() override;

  private:
    ArenaSystem& _arena;
    ArenaTicketSystem& _tickets;
    mutable ArenaTierView _tier;
};

// Opens the rating pass, with a mark while a reward waits to be claimed.
class UIArenaPassButton : public Component {
  public:
    UIArenaPassButton(class UIButtonClick& button, Node& alertMark, ArenaPassSystem& pass,
                      UIMenuSceneNavigation& navigation)
        : _button(button), _alertMark(alertMark), _pass(pass), _navigation(navigation) {}
    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }

  private:
    class UIButtonClick& _button;
    Node& _alertMark;
    ArenaPassSystem& _pass;
    UIMenuSceneNavigation& _navigation;
    Connections _connections;
};

struct ArenaPageParts {
    UIArenaMenuPanel& panel;
    RectTransform& passButton;
    RectTransform& leaderboardButton;
};
ArenaPageParts BuildArenaPage(Node& page, const Theme& theme, ArenaPassSystem& pass,
                              UIMenuSceneNavigation& navigation);

using ArenaRewardElement = std::function<RectTransform&(Node& parent, const Reward& reward)>;
UIArenaPassPopup& BuildArenaPassPopup(Node& parent, const Theme& theme, ArenaPassSystem& pass,
                                      ArenaSystem& arena, ArenaRewardElement createReward,
                                      std::function<bool()> isRewardOverlayShown);
UIArenaLeaderboardPopup& BuildArenaLeaderboardPopup(Node& parent, const Theme& theme,
                                                    const ArenaLeaderboardProvider& leaderboard);

// The arena scrolls' counter in the header's row, where the energy's stands; hidden until the arena's
// page shows it.
class UIArenaTicketsView;
class UIRewardFloating;
UIArenaTicketsView& AddArenaTicketsCounter(Node& row, const Theme& theme, const ArenaConfig& config,
                                           ArenaTicketSystem& tickets, UIMenuSceneNavigation& navigation,
                                           UIRewardFloating* floating);

using ArenaTicketOffer = PurchaseOffer;
UIPurchaseArenaTicketPopup& BuildPurchaseArenaTicketPopup(Node& parent, const Theme& theme,
                                                          const std::vector<ArenaTicketOffer>& offers,
                                                          const UIPurchaseButton::Systems& systems,
                                                          VantorAnalyticsEvents& analytics);

}  // namespace quorvane
