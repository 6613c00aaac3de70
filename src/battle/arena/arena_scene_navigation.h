#pragma once
// What the arena match's states open and show on the arena scene's interface, which the scene's views
// answer (auto-play's navigation shows nothing and decides at once): the card hand with its holder, the
// placement panel with its Fight button, the victory confetti and the end panel. The card picks go
// through the upgrades panel's navigation, as in a stage. A rule never waits on a view: the end panel's
// continue comes back through the callback handed over.

#include "battle/run/gameplay_scene_navigation.h"
#include "meta/arena/arena_match_result.h"

#include <functional>

namespace quorvane {

class IArenaSceneNavigation {
  public:
    virtual ~IArenaSceneNavigation() = default;
    virtual void ShowCardHandHolder(bool visible) = 0;
    virtual void ShowBuildingPlacementPanel(bool visible) = 0;
    virtual ICardHandHolder& CardHandHolder() = 0;
    virtual IBuildingPlacementPanel& PlacementPanel() = 0;
    virtual void ShowConfettiOverlay() = 0;
    virtual void OpenArenaEndPanel(ArenaMatchOutcome outcome, const ArenaMatchResult& matchResult,
                                   std::function<void()> onContinue) = 0;
};

// Leaving the match for the menu's arena page, which the application's states answer.
class IArenaExit {
  public:
    virtual ~IArenaExit() = default;
    virtual void ReturnToArenaPage() = 0;
};

// Whether the arena's debug settings keep a match's tier rewards back; none in a release build.
class IArenaMatchRewardsSkip {
  public:
    virtual ~IArenaMatchRewardsSkip() = default;
    virtual bool IsMatchRewardsSkipped() const = 0;
};

}  // namespace quorvane
