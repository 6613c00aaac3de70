/*
 * Fills a fixed set of prebuilt rows from the leaderboard data fetched at each show, and connects
 * a button to the navigation call that opens the popup.
 */
#include "ui/arena/ui_arena_leaderboard_popup.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/arena/arena_leaderboard_provider.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"

#include <fmt/format.h>

namespace quorvane {

void UIArenaLeaderboardRow::Show(const ArenaLeaderboardEntry& entry) {
    _parts.nameText.SetText(fmt::format("{0}. {1}", entry.Position, entry.Name));
    _parts.ratingText.SetText(std::to_string(entry.Rating));
    _parts.background.SetColor(entry.IsPlayer ? _parts.playerColor : _parts.defaultColor);
}

void UIArenaLeaderboardPopup::OnShow() {
    UIBasePopup::OnShow();
    const ArenaLeaderboardData data = _leaderboardProvider.GetLeaderboardData();
    // The rows set the limit: with 5 rows and 3 entries the last two rows are switched off, and
    // with 7 entries the last two entries are not drawn.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const bool shown = i < data.Entries.size();
        _rows[i]->GetNode().SetActive(shown);
        if (shown)
            _rows[i]->Show(data.Entries[i]);
    }
}

void UIArenaLeaderboardButton::OnEnabled() {
    _clicked = _button.OnClick().Connect([this] { _navigation.OpenArenaLeaderboardPopup(); });
}

}  // namespace quorvane
