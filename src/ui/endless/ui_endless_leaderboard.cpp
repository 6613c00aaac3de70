/*
 * Turns the endless system's leaderboard entries into pooled rows and separators and scrolls the
 * list to the player. Enabling the view or a change signal refills the rows at once but only marks
 * the scroll as pending; LateUpdate then carries it out, once the new rows can be laid out and
 * measured. The fill hands back the anchor row whose top edge sets the scroll position. The popup
 * has no part in this: it reports its showing to analytics and rewrites the countdown on each
 * update.
 */
#include "ui/endless/ui_endless_leaderboard.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/formats/number_format.h"
#include "core/formats/time_format.h"
#include "defs/items/reward.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "meta/endless/endless_mode_system.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

void UIEndlessLeaderboardRow::Show(const EndlessLeaderboardEntry& entry) {
    _parts.nameText.SetText(fmt::format("{0}. {1}", entry.Position, entry.Name));
    _parts.waveText.SetText(std::to_string(entry.Wave));
    // Name and wave are written before this exit, so a row without a reward container is still
    // complete.
    if (_parts.rewardContainer == nullptr)
        return;
    const Rewards rewards = _endlessModeSystem.GetPlacementRewards(entry.Position);
    // Set in both directions, because a reused row may have hidden its container for an earlier
    // position without rewards.
    _parts.rewardContainer->SetActive(!rewards.empty());
    if (rewards.empty())
        return;
    if (_parts.rewardIcon != nullptr)
        _parts.rewardIcon->SetSprite(rewards.front()->Icon().name);
    if (_parts.rewardAmountText != nullptr)
        _parts.rewardAmountText->SetText(FormatCompact(rewards.front()->Amount()));
}

bool EndlessLeaderboardRows::NeedsSeparator(int index, int playerIndex) {
    // With the player at index 3, separators precede 1, 2, 5 and later entries, but not 0, 3 or 4.
    // With no player the index is -1, so both player tests rule out nothing beyond index 0.
    return index != 0 && index != playerIndex && index != playerIndex + 1;
}

int EndlessLeaderboardRows::PlayerIndex(const std::vector<EndlessLeaderboardEntry>& entries) {
    const auto player = std::find_if(entries.begin(), entries.end(),
                                     [](const EndlessLeaderboardEntry& entry) { return entry.IsPlayer; });
    return player == entries.end() ? -1 : static_cast<int>(player - entries.begin());
}

UIEndlessLeaderboardRow* EndlessLeaderboardRows::Fill(const std::vector<EndlessLeaderboardEntry>& entries,
                                                      int anchorIndex) {
    const int playerIndex = PlayerIndex(entries);
    std::size_t rowsUsed = 0, separatorsUsed = 0;
    bool playerShown = false;
    UIEndlessLeaderboardRow* anchor = nullptr;
    // Moving each shown node to the end, in entry order, puts rows from both pools and the
    // player's row in the right sequence, whatever order they were created in.
    const auto show = [](Node& node) {
        node.SetActive(true);
        node.SetAsLastSibling();
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        if (NeedsSeparator(index, playerIndex)) {
            // The pool grows only when every pooled separator is already in use, so the index
            // taken below is always valid. The regular rows follow the same rule.
            if (separatorsUsed == _separators.size())
                _separators.push_back(&_templates.separator(_container));
            show(*_separators[separatorsUsed++]);
        }
        UIEndlessLeaderboardRow* row = nullptr;
        if (entries[i].IsPlayer) {
            if (_playerRow == nullptr)
                _playerRow = &_templates.playerRow(_container);
            row = _playerRow;
            playerShown = true;
        } else {
            if (rowsUsed == _rows.size())
                _rows.push_back(&_templates.row(_container));
            row = _rows[rowsUsed++];
        }
        row->Show(entries[i]);
        show(row->GetNode());
        // The anchor stays null when no entry has this index, as with an empty list.
        if (index == anchorIndex)
            anchor = row;
    }
    // Leftovers of a longer earlier fill are hidden, not destroyed: with 10 pooled rows and 7
    // used, rows 7 to 9 go inactive.
    for (std::size_t i = rowsUsed; i < _rows.size(); ++i)
        _rows[i]->GetNode().SetActive(false);
    for (std::size_t i = separatorsUsed; i < _separators.size(); ++i)
        _separators[i]->SetActive(false);
    if (_playerRow != nullptr && !playerShown)
        _playerRow->GetNode().SetActive(false);
    return anchor;
}

UIEndlessLeaderboardView::UIEndlessLeaderboardView(RectTransform& rowContainer, ScrollView& scrollRect,
                                                   EndlessLeaderboardRows::Templates templates,
                                                   EndlessModeSystem& endlessModeSystem)
    : _rowContainer(rowContainer),
      _scrollRect(scrollRect),
      _rows(rowContainer.GetNode(), std::move(templates)),
      _endlessModeSystem(endlessModeSystem) {}

void UIEndlessLeaderboardView::OnEnabled() {
    // Clearing first keeps a repeated enable from connecting twice, and the refresh at the end
    // picks up changes made while disconnected.
    _connections.Clear();
    _connections += _endlessModeSystem.OnBestWaveChanged.Connect([this] { Refresh(); });
    _connections += _endlessModeSystem.OnEventStateChanged.Connect([this] { Refresh(); });
    _connections += _endlessModeSystem.OnLeaderboardChanged.Connect([this] { Refresh(); });
    Refresh();
}

void UIEndlessLeaderboardView::Refresh() {
    const std::vector<EndlessLeaderboardEntry> entries = _endlessModeSystem.GetLeaderboardEntries();
    const int playerIndex = EndlessLeaderboardRows::PlayerIndex(entries);
    // A lone player is both first and last, and the scroll tests first before last. Without a
    // player both are false.
    _isPlayerFirst = playerIndex == 0;
    _isPlayerLast = playerIndex >= 0 && playerIndex == static_cast<int>(entries.size()) - 1;
    // A player at index 5 anchors row 3; one at index 1, or none at all, is clamped to row 0.
    _topAnchorRow = _rows.Fill(entries, std::max(0, playerIndex - ROWS_ABOVE_PLAYER));
    _isPlayerScrollPending = true;
}

void UIEndlessLeaderboardView::LateUpdate(float) {
    if (!_isPlayerScrollPending)
        return;
    // One scroll per refresh: with the flag down, later frames leave the list where the user drags
    // it.
    _isPlayerScrollPending = false;
    ScrollToPlayer();
}

float UIEndlessLeaderboardView::ScrollPosition() const {
    return _scrollRect.NormalizedPosition().y;
}

void UIEndlessLeaderboardView::ScrollToPlayer() {
    // The sizes and row positions read below must be those of the rows just filled, so the layout
    // is rebuilt first.
    RebuildLayout(GetNode());
    // Leftover movement from a drag would otherwise carry the list away from the position set
    // below.
    _scrollRect.StopMovement();
    const auto* viewport = _scrollRect.GetNode().GetComponent<RectTransform>();
    const float v = viewport != nullptr ? viewport->Size().y : 0.0f;
    const float c = _rowContainer.Size().y;
    glm::vec2 position = _scrollRect.NormalizedPosition();
    // Content that fits the viewport has nothing to scroll; leaving here also keeps the division
    // by c - v below from meeting zero.
    if (c - v <= 0 || _isPlayerFirst) {
        position.y = 1;
    } else if (_isPlayerLast) {
        position.y = 0;
    } else if (_topAnchorRow != nullptr) {
        // In the content's own units, so that a popup still scaling as it appears scrolls as far.
        const auto& row = *_topAnchorRow->GetNode().GetComponent<RectTransform>();
        const float rowTop = _rowContainer.CanvasToLocal(row.LocalToCanvas({0, row.LocalRect().max.y})).y;
        const float d = _rowContainer.LocalRect().max.y - rowTop;
        // With content 1000 high, a viewport of 400 and the anchor 150 below the top, the position
        // is 1 - 150 / 600 = 0.75. An anchor 700 down is clamped to 0, the bottom.
        position.y = d < 0 ? 1.0f : 1.0f - std::clamp(d / (c - v), 0.0f, 1.0f);
    }
    _scrollRect.SetNormalizedPosition(position);
}

void UIEndlessLeaderboardPopup::OnShow() {
    UIBasePopup::OnShow();
    _analytics.TrackUiInteraction(VantorAnalyticsConstants::NameEndlessLeaderboard,
                                  VantorAnalyticsConstants::TypePopup);
    RefreshTimer();
}

void UIEndlessLeaderboardPopup::RefreshTimer() {
    _eventTimerText.SetText(
        fmt::format(EVENT_TIMER_FORMAT, ToCooldownString(_endlessModeSystem.GetTimeUntilEventEnd())));
}

}  // namespace quorvane
