#pragma once
// A card's castle-stat rows at a level: one row per stat the card raises, with the stat's title and icon
// and what the card gives at that level. Rebuilt for each card; a level change only rewrites the values.

#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class BaseCollectibleItemData;
class Node;
class PlayerStatInfoCollection;
class RectTransform;
class UIStatElement;

class UICollectibleStatsView : public Component {
  public:
    using ElementFactory = std::function<UIStatElement&(Node& parent)>;

    UICollectibleStatsView(RectTransform& rootLayout, ElementFactory uiStatElementPrefab)
        : _rootLayout(rootLayout), _uiStatElementPrefab(std::move(uiStatElementPrefab)) {}

    void Inject(const PlayerStatInfoCollection& playerStatInfoCollection) {
        _playerStatInfoCollection = &playerStatInfoCollection;
    }
    void Construct(const BaseCollectibleItemData& collectibleItemData, int currentLevel);
    void RefreshLevel(int currentLevel);

    std::size_t RowCount() const { return _statElementPerType.size(); }
    UIStatElement* Row(PlayerStatType type) const;

  private:
    RectTransform& _rootLayout;
    ElementFactory _uiStatElementPrefab;
    OrderedMap<PlayerStatType, UIStatElement*> _statElementPerType;
    const PlayerStatInfoCollection* _playerStatInfoCollection = nullptr;
    const BaseCollectibleItemData* _collectibleItemData = nullptr;
};

}  // namespace quorvane
