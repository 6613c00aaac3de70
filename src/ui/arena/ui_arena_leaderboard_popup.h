#pragma once
// The arena leaderboard: the top place, the places just above the player, the player and the places just
// below, each row reading "{place}. {name}" and the rating. The player's row is lit, so it is found at a
// glance. Filled afresh every time it shows.

#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "ui/popups/ui_base_popup.h"

#include <vector>

namespace quorvane {

class ArenaLeaderboardProvider;
class Image;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
struct ArenaLeaderboardEntry;

class UIArenaLeaderboardRow : public Component {
  public:
    struct Parts {
        Text& nameText;
        Text& ratingText;
        Image& background;
        Color defaultColor;
        Color playerColor;
    };
    explicit UIArenaLeaderboardRow(Parts parts) : _parts(parts) {}
    void Show(const ArenaLeaderboardEntry& entry);

  private:
    Parts _parts;
};

class UIArenaLeaderboardPopup : public UIBasePopup {
  public:
    UIArenaLeaderboardPopup(UIButtonClick& closeButton, Image* background,
                            std::vector<UIArenaLeaderboardRow*> rows,
                            const ArenaLeaderboardProvider& leaderboardProvider)
        : UIBasePopup(closeButton, background),
          _rows(std::move(rows)),
          _leaderboardProvider(leaderboardProvider) {}

  protected:
    void OnShow() override;

  private:
    std::vector<UIArenaLeaderboardRow*> _rows;
    const ArenaLeaderboardProvider& _leaderboardProvider;
};

// Opens the leaderboard while shown.
class UIArenaLeaderboardButton : public Component {
  public:
    UIArenaLeaderboardButton(UIButtonClick& button, UIMenuSceneNavigation& navigation)
        : _button(button), _navigation(navigation) {}
    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    UIButtonClick& _button;
    UIMenuSceneNavigation& _navigation;
    Connection _clicked;
};

}  // namespace quorvane
