/*
 * Shows the pending placement held by the endless system and turns a press on Claim into the
 * report, the grant and the save. OnShow reads the pending rank, rewards and leaderboard once and
 * does not listen for changes. OnClaimClicked depends on its order: it copies the pending values,
 * closes, reports from the copies, claims, and saves last.
 */
#include "ui/endless/ui_endless_placement_reward_popup.h"

#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/number_format.h"
#include "core/saves/save_load_data_service.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_mode_system.h"
#include "ui/kit/ui_button_click.h"

#include <fmt/format.h>

namespace quorvane {

// The base reads its two parts before the struct is moved, and the rows are built from the member
// _parts, not from the moved-from parameter. This needs _parts to stay declared before _rows.
UIEndlessPlacementRewardPopup::UIEndlessPlacementRewardPopup(Parts parts, Services services)
    : UIBasePopup(parts.closeButton, parts.background),
      _parts(std::move(parts)),
      _services(std::move(services)),
      _rows(_parts.rowContainer, _parts.templates) {}

std::vector<EndlessLeaderboardEntry> UIEndlessPlacementRewardPopup::GetDisplayedEntries(
    const std::vector<EndlessLeaderboardEntry>& entries) {
    const int playerIndex = EndlessLeaderboardRows::PlayerIndex(entries);
    const std::size_t count = std::min<std::size_t>(entries.size(), DISPLAYED_ROW_COUNT);
    // Covers a player in the first four rows, and a negative index as well. The count is capped by
    // the list's size, so two entries give two rows.
    if (playerIndex < DISPLAYED_ROW_COUNT)
        return {entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count)};
    // An index of 4 or more means the list has at least five entries, so the first three exist.
    // With the player at index 6, the rows are entries 0, 1, 2 and 6.
    std::vector<EndlessLeaderboardEntry> shown(entries.begin(), entries.begin() + (DISPLAYED_ROW_COUNT - 1));
    shown.push_back(entries[static_cast<std::size_t>(playerIndex)]);
    return shown;
}

void UIEndlessPlacementRewardPopup::OnShow() {
    UIBasePopup::OnShow();
    _claimClicked = _parts.claimButton.OnClick().Connect([this] { OnClaimClicked(); });
    EndlessModeSystem& endless = _services.endlessModeSystem;
    const int rank = endless.PendingPlacementRank();
    _parts.rankText.SetText(fmt::format("#{0}", rank));
    const Rewards rewards = endless.GetPlacementRewards(rank);
    _parts.rewardContainer.SetActive(!rewards.empty());
    // Calling front() on an empty list is undefined, so a rank that earns nothing hides the
    // container and leaves the icon and amount untouched.
    if (!rewards.empty()) {
        _parts.rewardIcon.SetSprite(rewards.front()->Icon().name);
        _parts.rewardAmountText.SetText(FormatCompact(rewards.front()->Amount()));
    }
    _rows.Fill(GetDisplayedEntries(endless.GetPendingPlacementLeaderboard()), -1);
}

void UIEndlessPlacementRewardPopup::OnHide() {
    _claimClicked.Disconnect();
    UIBasePopup::OnHide();
}

void UIEndlessPlacementRewardPopup::OnClaimClicked() {
    EndlessModeSystem& endless = _services.endlessModeSystem;
    // Read before the claim, which clears the pending rank.
    const int cycle = endless.PendingPlacementCycleIndex() + 1;
    const int attempt = endless.PendingPlacementRunAttempt();
    const int rank = endless.PendingPlacementRank();
    const int wave = endless.PendingPlacementWave();
    const Rewards rewards = endless.GetPlacementRewards(rank);
    ClosePopup();
    // Calling an empty std::function would throw, so without a describer the report goes out with
    // no reward record. The whole list is described here, not just the first reward that the popup
    // shows.
    _services.analytics.TrackEndlessCycleCompleted(
        cycle, attempt, rank, wave,
        _services.describeRewards ? _services.describeRewards(rewards) : std::nullopt);
    // The claim comes before the save, so the saved data holds the placement as claimed. Saving
    // first would store it as still pending.
    endless.ClaimPendingPlacementReward();
    _services.saves.SaveAll();
}

}  // namespace quorvane
