/*
 * Turns the tracker's records into rows whenever the view is enabled: the old rows are destroyed,
 * the template makes one row per record, Construct fills it, and a tween scales it in, delayed by
 * its index. A row keeps no link to its record, so later damage does not show until the next
 * enable.
 */
#include "ui/battle/ui_building_damage_stats.h"

#include "battle/trackers/building_damage_tracker.h"
#include "defs/buildings/base_building_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvane {
namespace {

// "0.#": at most one decimal, none when it is zero.
std::string OneDecimal(double value) {
    const double rounded = std::round(value * 10) / 10;
    // A whole result drops its decimal: 1960 comes in as 1.96, rounds to 2.0 and prints "2", while
    // 1340 prints "1.3".
    if (rounded == std::floor(rounded))
        return fmt::format("{:.0f}", rounded);
    return fmt::format("{:.1f}", rounded);
}

}  // namespace

std::string UIBuildingDamageStatsItem::FormatValue(float value) {
    if (value >= 1000000)
        return OneDecimal(value / 1000000.0) + "M";
    if (value >= 1000)
        return OneDecimal(value / 1000.0) + "K";
    return fmt::format("{:.0f}", std::round(static_cast<double>(value)));
}

void UIBuildingDamageStatsItem::Construct(const BuildingDamageRecord& record, int index) {
    if (const BaseBuildingData* building = record.BuildingData) {
        _parts.iconImage.SetSprite(building->Icon().name);
        _parts.nameText.SetText(building->Name());
    }
    // A card that both heals and deals damage shows its damage; healing takes the column only when
    // no damage was dealt.
    const bool onlyHeals = record.TotalHealingDone > 0 && record.TotalDamageDealt <= 0;
    _parts.damageDealtText.SetText(onlyHeals ? "+" + FormatValue(record.TotalHealingDone)
                                             : FormatValue(record.TotalDamageDealt));
    _parts.damageReceivedText.SetText(FormatValue(record.TotalDamageReceived));
    // Odd indices show their background and even ones hide it, which stripes the list.
    _parts.backgroundImage.GetNode().SetActive(index % 2 == 1);
}

void UIBuildingDamageStatsView::OnEnabled() {
    for (std::size_t i = 0; i < _container.ChildCount(); ++i)
        _container.Child(i).Destroy();
    const std::vector<BuildingDamageRecord> records = _buildingDamageTracker.GetRecords();
    _container.SetActive(!records.empty());
    _emptyStateContainer.SetActive(records.empty());
    auto* tweens = GetScene().Service<TweenRunner>();
    for (std::size_t i = 0; i < records.size(); ++i) {
        UIBuildingDamageStatsItem& item = _itemPrefab(_container);
        item.Construct(records[i], static_cast<int>(i));
        Node& node = item.GetNode();
        if (tweens == nullptr)
            continue;
        // Shrunk only when there is a runner to grow it back. With the 0.1 s step, the row at
        // index 3 starts growing after 0.3 s of unscaled time.
        node.SetLocalScale(0);
        tweens->Scale(node, 1.0f, 0.25f)
            .SetDelay(_elementAppearDelay * static_cast<float>(i))
            .SetUnscaled(true);
    }
}

}  // namespace quorvane
