#pragma once
// The endless popup: the time left in the cycle, the cycle's best wave and the player's rank, the
// milestone chests, the tickets with the time to the next daily top-up, a button for more tickets, the
// leaderboard's button and Play. Play with no ticket offers tickets instead; with one it starts the run,
// whose state spends it. The timers are written every frame.

#include "engine/base/event.h"
#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class EndlessModeSystem;
class EndlessTicketSystem;
class IEndlessModeEntry;
class Image;
class Text;
class UIButtonClick;
class UIEndlessTicketView;
class UIMenuSceneNavigation;

class UIEndlessModePopup : public UIBasePopup {
  public:
    static constexpr const char* EVENT_TIMER_FORMAT = "Time Left: {0}";
    static constexpr const char* TICKET_AMOUNT_FORMAT = "Tickets: {0}";
    static constexpr const char* BEST_WAVE_FORMAT = "Max Wave: {0}";
    static constexpr const char* PLAYER_RANK_FORMAT = "Your Rank: #{0}";

    struct Parts {
        UIButtonClick& closeButton;
        Image* background;
        Text& eventTimerText;
        Text& bestWaveText;
        Text& playerRankText;
        Text& ticketAmountText;
        Text& ticketResetTimerText;
        UIButtonClick& extraTicketButton;
        UIEndlessTicketView& ticketView;
        UIButtonClick& openLeaderboardButton;
        UIButtonClick& playButton;
    };

    UIEndlessModePopup(Parts parts, EndlessModeSystem& endlessModeSystem,
                       EndlessTicketSystem& endlessTicketSystem, UIMenuSceneNavigation& navigation,
                       IEndlessModeEntry& entry);

    UIEndlessTicketView& TicketView() const { return _parts.ticketView; }

    void Update(float) override { RefreshTimers(); }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void RefreshProgress();
    void RefreshTickets();
    void RefreshTimers();
    void OnPlayClicked();

    Parts _parts;
    EndlessModeSystem& _endlessModeSystem;
    EndlessTicketSystem& _endlessTicketSystem;
    UIMenuSceneNavigation& _navigation;
    IEndlessModeEntry& _entry;
    Connections _connections;
};

}  // namespace quorvane
