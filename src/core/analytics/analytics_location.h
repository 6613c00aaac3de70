#pragma once
// Where in the interface the player is, as analytics reports it. The application states set it on entry;
// the shop and the arena panel set it while they are shown.

#include <string_view>

namespace quorvane {

enum class UIInteractionLocation { MainMenu = 0, Gameplay = 1, Arena = 2, Shop = 3, EndlessMode = 4 };

// "main_menu", "gameplay", "arena", "shop", "endless_mode".
std::string_view ToLowerString(UIInteractionLocation location);

class AnalyticsUILocationTracker {
  public:
    UIInteractionLocation CurrentLocation() const { return _location; }
    void SetLocation(UIInteractionLocation location) { _location = location; }
    bool IsInGameplay() const {
        return _location == UIInteractionLocation::Gameplay ||
               _location == UIInteractionLocation::EndlessMode;
    }

  private:
    UIInteractionLocation _location = UIInteractionLocation::MainMenu;
};

}  // namespace quorvane
