#pragma once
// The reward of a finished cycle's placement, shown at a menu start: the final rank, the first reward it
// earns, and the top of that cycle's last leaderboard day: the first four rows, or the first three and
// the player's own row when the player finished lower. Claim closes it, reports the cycle, grants the
// rewards and saves.

#include "core/analytics/analytics_product.h"
#include "defs/items/reward.h"
#include "engine/base/event.h"
#include "ui/endless/ui_endless_leaderboard.h"
#include "ui/popups/ui_base_popup.h"

#include <functional>
#include <vector>

namespace quorvane {

class EndlessModeSystem;
class ISaveLoadDataService;
class Image;
class Node;
class Text;
class UIButtonClick;
class VantorAnalyticsEvents;

class UIEndlessPlacementRewardPopup : public UIBasePopup {
  public:
    static constexpr int DISPLAYED_ROW_COUNT = 4;

    struct Parts {
        UIButtonClick& closeButton;
        Image* background;
        Text& rankText;
        Node& rewardContainer;
        Image& rewardIcon;
        Text& rewardAmountText;
        Node& rowContainer;
        EndlessLeaderboardRows::Templates templates;
        UIButtonClick& claimButton;
    };
    struct Services {
        EndlessModeSystem& endlessModeSystem;
        VantorAnalyticsEvents& analytics;
        ISaveLoadDataService& saves;
        // The analytics record of a list of rewards.
        std::function<AnalyticsItemList(const Rewards&)> describeRewards;
    };

    UIEndlessPlacementRewardPopup(Parts parts, Services services);

    // The rows shown of a pending leaderboard.
    static std::vector<EndlessLeaderboardEntry> GetDisplayedEntries(
        const std::vector<EndlessLeaderboardEntry>& entries);
    const EndlessLeaderboardRows& Rows() const { return _rows; }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void OnClaimClicked();

    Parts _parts;
    Services _services;
    EndlessLeaderboardRows _rows;
    Connection _claimClicked;
};

}  // namespace quorvane
