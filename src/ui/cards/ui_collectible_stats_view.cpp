/*
 * Builds a row under the root layout for each entry of GetPlayerStats and keeps the rows in a map
 * by stat type. RefreshLevel finds its rows through that map and reads the card data kept by
 * address, so Construct has to run first and the data has to outlive its use here.
 */
#include "ui/cards/ui_collectible_stats_view.h"

#include "defs/cards/collectible_item_data.h"
#include "defs/stats/player_stat_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/stats/ui_stat_element.h"

namespace quorvane {

void UICollectibleStatsView::Construct(const BaseCollectibleItemData& collectibleItemData, int currentLevel) {
    _statElementPerType.clear();
    Node& root = _rootLayout.GetNode();
    // Hidden first, so that the old rows leave the layout this frame; destroying waits for its end.
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        root.Child(i).SetActive(false);
        root.Child(i).Destroy();
    }
    _collectibleItemData = &collectibleItemData;
    for (const auto& [type, value] : collectibleItemData.GetPlayerStats(currentLevel))
        _statElementPerType.insert_or_assign(type, &_uiStatElementPrefab(root));
    RefreshLevel(currentLevel);
}

void UICollectibleStatsView::RefreshLevel(int currentLevel) {
    if (_collectibleItemData == nullptr)
        return;
    for (const auto& [type, value] : _collectibleItemData->GetPlayerStats(currentLevel)) {
        // Rows are added only by Construct, so a stat that first appears at a later level is
        // skipped.
        const auto row = _statElementPerType.find(type);
        if (row == _statElementPerType.end())
            continue;
        // Without a collection or an entry for the type, the row's info stays as it was, but its
        // value is still written.
        if (_playerStatInfoCollection != nullptr)
            if (const StatInfo* info = _playerStatInfoCollection->GetStatInfo(type))
                row->second->SetInfo(*info);
        row->second->SetValue(value);
    }
}

UIStatElement* UICollectibleStatsView::Row(PlayerStatType type) const {
    const auto row = _statElementPerType.find(type);
    return row != _statElementPerType.end() ? row->second : nullptr;
}

}  // namespace quorvane
