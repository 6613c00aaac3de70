#pragma once
// The endless leaderboard: every bot and the player in a scrolling list, each row reading
// "{position}. {name}" with its wave and, where it has room, the first reward its position earns at the
// cycle's end. The player's row is a row of its own look, set apart from its neighbours by having no
// separators beside it; the list opens scrolled so that the row two above the player is at the top.
// The placement reward popup lists its rows the same way, without scrolling.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/endless/endless_leaderboard.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <vector>

namespace quorvane {

class EndlessModeSystem;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
class VantorAnalyticsEvents;

class UIEndlessLeaderboardRow : public Component {
  public:
    struct Parts {
        Text& nameText;
        Text& waveText;
        // Optional: a row without them shows no reward.
        Node* rewardContainer = nullptr;
        Image* rewardIcon = nullptr;
        Text* rewardAmountText = nullptr;
    };
    UIEndlessLeaderboardRow(Parts parts, EndlessModeSystem& endlessModeSystem)
        : _parts(parts), _endlessModeSystem(endlessModeSystem) {}
    void Show(const EndlessLeaderboardEntry& entry);

  private:
    Parts _parts;
    EndlessModeSystem& _endlessModeSystem;
};

// The rows of a list made from their templates, kept and reused: the regular rows and the separators in
// pools that only grow, and the player's single row.
class EndlessLeaderboardRows {
  public:
    struct Templates {
        std::function<UIEndlessLeaderboardRow&(Node& container)> row;
        std::function<UIEndlessLeaderboardRow&(Node& container)> playerRow;
        std::function<Node&(Node& container)> separator;
    };
    EndlessLeaderboardRows(Node& container, Templates templates)
        : _container(container), _templates(std::move(templates)) {}

    // Shows the entries in order and hides the rest; answers the row shown for the entry at `anchorIndex`.
    UIEndlessLeaderboardRow* Fill(const std::vector<EndlessLeaderboardEntry>& entries, int anchorIndex);
    // A separator comes before every entry but the first, the player's and the one right after it.
    static bool NeedsSeparator(int index, int playerIndex);
    // The player's index in the entries, -1 without one.
    static int PlayerIndex(const std::vector<EndlessLeaderboardEntry>& entries);

    const std::vector<UIEndlessLeaderboardRow*>& Rows() const { return _rows; }
    const std::vector<Node*>& Separators() const { return _separators; }
    UIEndlessLeaderboardRow* PlayerRow() const { return _playerRow; }

  private:
    Node& _container;
    Templates _templates;
    std::vector<UIEndlessLeaderboardRow*> _rows;
    std::vector<Node*> _separators;
    UIEndlessLeaderboardRow* _playerRow = nullptr;
};

class UIEndlessLeaderboardView : public Component {
  public:
    static constexpr int ROWS_ABOVE_PLAYER = 2;

    UIEndlessLeaderboardView(RectTransform& rowContainer, ScrollView& scrollRect,
                             EndlessLeaderboardRows::Templates templates,
                             EndlessModeSystem& endlessModeSystem);

    const EndlessLeaderboardRows& Rows() const { return _rows; }
    UIEndlessLeaderboardRow* TopAnchorRow() const { return _topAnchorRow; }
    bool IsPlayerFirst() const { return _isPlayerFirst; }
    bool IsPlayerLast() const { return _isPlayerLast; }
    bool IsPlayerScrollPending() const { return _isPlayerScrollPending; }
    // 1 at the top of the list, 0 at its bottom.
    float ScrollPosition() const;

    void OnEnabled() override;
    void OnDisabled() override { _connections.Clear(); }
    // The scroll to the player, once the frame's layout is known.
    void LateUpdate(float) override;

  private:
    void Refresh();
    void ScrollToPlayer();

    RectTransform& _rowContainer;
    ScrollView& _scrollRect;
    EndlessLeaderboardRows _rows;
    EndlessModeSystem& _endlessModeSystem;
    UIEndlessLeaderboardRow* _topAnchorRow = nullptr;
    bool _isPlayerFirst = false;
    bool _isPlayerLast = false;
    bool _isPlayerScrollPending = false;
    Connections _connections;
};

class UIEndlessLeaderboardPopup : public UIBasePopup {
  public:
    static constexpr const char* EVENT_TIMER_FORMAT = "Time Left: {0}";

    UIEndlessLeaderboardPopup(UIButtonClick& closeButton, Image* background, Text& eventTimerText,
                              EndlessModeSystem& endlessModeSystem, VantorAnalyticsEvents& analytics)
        : UIBasePopup(closeButton, background),
          _eventTimerText(eventTimerText),
          _endlessModeSystem(endlessModeSystem),
          _analytics(analytics) {}

    void Update(float) override { RefreshTimer(); }

  protected:
    void OnShow() override;

  private:
    void RefreshTimer();

    Text& _eventTimerText;
    EndlessModeSystem& _endlessModeSystem;
    VantorAnalyticsEvents& _analytics;
};

}  // namespace quorvane
