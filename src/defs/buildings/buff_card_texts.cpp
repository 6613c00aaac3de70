// The texts of the cards that apply modules to a standing building. A buff card's lines are its modules'
// own, grown by the unit card's level; a resource-buff card's lines grow with the items it would spend.

#include "defs/buildings/ability_stat_modules.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/items/inventory_item_data.h"
#include "defs/stats/stat_texts.h"
#include "engine/base/numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {
namespace {

// Whole when within 0.01 of the nearest whole number (halves to even), else one decimal: "2", "2.1".
std::string FormatFloat(float x) {
    // The tolerance hides small float errors: 1.996 rounds to 2, differs by 0.004 and prints "2",
    // while 2.5 rounds to 2, differs by 0.5 and keeps its decimal.
    const float whole = RoundHalfEven(x);
    if (std::fabs(x - whole) < 0.01f)
        return FormatFixed(whole, 0);
    return FormatFixed(x, 1);
}

template <class Stat>
std::string FormatScaledValue(Stat stat, float base, int amount) {
    const float x = static_cast<float>(amount) * base;
    return StatLabel(stat) + ": " + PlainSign(x) + FormatFloat(x);
}

template <class Stat>
std::string FormatScaledPercent(Stat stat, float base, int amount) {
    // Percent stats are stored as fractions: a base of 0.05 with 3 items gives 0.05 * 3 * 100 =
    // 15, shown as "15%" after the label and sign.
    const float x = static_cast<float>(amount) * base * 100.0f;
    return StatLabel(stat) + ": " + PlainSign(x) + FormatFloat(x) + "%";
}

// Only the four stat modules tested here grow with the amount. Their concrete type has to be found
// by cast because each keeps its base number behind its own accessor.
std::string GetScaledModuleDescription(const BaseBuildingUpgradeModule& module, int amount) {
    if (const auto* m = dynamic_cast<const MultiplyStatUnitBuildingUpgradeModule*>(&module))
        return FormatScaledPercent(m->StatType(), m->Multiplier(), amount);
    if (const auto* m = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(&module))
        return FormatScaledValue(m->StatType(), m->Value(), amount);
    if (const auto* m = dynamic_cast<const MultiplyStatAbilityBuildingUpgradeModule*>(&module))
        return FormatScaledPercent(m->StatType(), m->Percent(), amount);
    if (const auto* m = dynamic_cast<const AddStatAbilityBuildingUpgradeModule*>(&module))
        return FormatScaledValue(m->StatType(), m->Value(), amount);
    // Any other module shows its plain text, which stays the same however many items would be
    // spent.
    return module.GetDescription();
}

}  // namespace

// Each module picks its own factor from the level multipliers, so the lines of one card can grow
// at different rates. The pointer is handed on unchecked, which leaves a null to the module.
std::vector<std::string> BuffBuildingData::GetDescriptionScaled(
    const UnitStatMultipliers* levelMultipliers) const {
    std::vector<std::string> lines;
    for (const auto& module : _upgradeModuleHolder)
        if (module)
            if (std::string line = module->GetDescriptionScaled(module->GetLevelMultiplier(levelMultipliers));
                !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

// Same walk and order as GetDescriptionScaled, but the text also depends on the standing building.
// Null modules and empty texts leave no gap, so a line's index need not match its module's index.
std::vector<std::string> BuffBuildingData::GetUpgradeDescriptionScaled(
    const IPlacedBuilding& building, const UnitStatMultipliers* levelMultipliers) const {
    std::vector<std::string> lines;
    for (const auto& module : _upgradeModuleHolder)
        if (module)
            if (std::string line =
                    module->GetLongDescriptionScaled(building, module->GetLevelMultiplier(levelMultipliers));
                !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> ResourceBuffBuildingData::GetScaledDescription(int resourceAmount) const {
    const InventoryItemData* item = ConsumeInventoryItem();
    // The cost line comes first and is present even when no module has text, so the result is
    // never empty. Without an item the title part is blank.
    std::vector<std::string> lines{
        fmt::format("Consume {} {}", resourceAmount, item != nullptr ? item->Title() : std::string())};
    // The same amount that the cost line names scales every stat line: with 5 items, a module
    // adding 2 reads as 10.
    for (const auto& module : _upgradeModuleHolder)
        if (module)
            if (std::string line = GetScaledModuleDescription(*module, resourceAmount); !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

}  // namespace quorvane
