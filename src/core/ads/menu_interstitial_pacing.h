#pragma once
// What the menu decides about interstitials each time it starts: the win that brought the player back is
// counted, and an interstitial falls due when enough wins are counted past the cooldown. Wins count only
// while the gate is open: not for a holder of the no-ads item, not before the install is old enough, not
// below the configured stage. Coming back from the arena, only the arena match counts.

#include <optional>
#include <string_view>

namespace quorvane {

class IPlayerInstall;
class IStageProgress;
class InterstitialAdTracker;
struct AdsConfig;

class MenuInterstitialPacing {
  public:
    static constexpr std::string_view PlacementName = "menu_interstitial";
    static constexpr std::string_view ArenaPlacementName = "arena_interstitial";

    MenuInterstitialPacing(const AdsConfig& config, InterstitialAdTracker& tracker,
                           const IPlayerInstall& install, const IStageProgress& stages)
        : _config(config), _tracker(tracker), _install(install), _stages(stages) {}

    // The placement of the interstitial to put at the head of the menu queue, if one is due. A missing
    // no-ads item counts as not held.
    std::optional<std::string_view> OnMenuStarted(bool holdsNoAdsItem);
    bool IsGateOpen(bool holdsNoAdsItem) const;
    // The first interstitial that falls due is preceded by the choice popup.
    bool IsChoiceDue() const;

  private:
    const AdsConfig& _config;
    InterstitialAdTracker& _tracker;
    const IPlayerInstall& _install;
    const IStageProgress& _stages;
};

}  // namespace quorvane
