#pragma once
// The damage statistics panel of a run: one row per building card with its icon and name, what its
// buildings and their units dealt (or healed, for a card that only heals) and what they took, the best
// first, rows popping in one after another. Without a record it shows only its empty state. It is built
// afresh each time it opens.

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class BuildingDamageTracker;
class Image;
class Node;
class Text;
struct BuildingDamageRecord;

class UIBuildingDamageStatsItem : public Component {
  public:
    struct Parts {
        Image& iconImage;
        Image& backgroundImage;
        Text& nameText;
        Text& damageDealtText;
        Text& damageReceivedText;
    };

    explicit UIBuildingDamageStatsItem(Parts parts) : _parts(parts) {}

    void Construct(const BuildingDamageRecord& record, int index);
    // 1.3K, 2M, 999: a tenth at most past the thousands and millions, whole below.
    static std::string FormatValue(float value);

  private:
    Parts _parts;
};

class UIBuildingDamageStatsView : public Component {
  public:
    // Makes an item's row under the container.
    using ItemTemplate = std::function<UIBuildingDamageStatsItem&(Node& container)>;

    UIBuildingDamageStatsView(ItemTemplate itemPrefab, Node& container, Node& emptyStateContainer,
                              const BuildingDamageTracker& buildingDamageTracker)
        : _itemPrefab(std::move(itemPrefab)),
          _container(container),
          _emptyStateContainer(emptyStateContainer),
          _buildingDamageTracker(buildingDamageTracker) {}

    void OnEnabled() override;

  private:
    ItemTemplate _itemPrefab;
    Node& _container;
    Node& _emptyStateContainer;
    const BuildingDamageTracker& _buildingDamageTracker;
    float _elementAppearDelay = 0.1f;
};

}  // namespace quorvane
