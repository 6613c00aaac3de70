/*
 * Builds the text lines that upgrades and their modules show, and answers which buildings a
 * modular upgrade fits. An upgrade starts from its own description; modular and bundle upgrades
 * then draw on their modules or members through virtual calls, while each module words a single
 * stat change. An empty text stands for nothing to show, and the ability and bundle lists leave
 * such texts out. The definitions are only read here, and each call builds its lines anew.
 */
#include "core/formats/number_format.h"
#include "defs/buildings/action_card_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/buildings/unit_stat_modules.h"
#include "defs/stats/stat_descriptions.h"
#include "defs/stats/stat_texts.h"
#include "defs/upgrades/ability_upgrades.h"
#include "defs/upgrades/building_upgrades.h"
#include "defs/upgrades/unit_upgrades.h"
#include "engine/base/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

template <class Stat, std::size_t N>
bool IsOneOf(Stat stat, const std::array<Stat, N>& stats) {
    return std::find(stats.begin(), stats.end(), stat) != stats.end();
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// A pure virtual destructor still needs a body, because every derived destructor calls it.
BaseGameplayUpgrade::~BaseGameplayUpgrade() = default;

std::vector<std::string> BaseGameplayUpgrade::GetDescription() const {
    // Gives an empty list rather than a list with one empty line, so callers can append to it
    // directly.
    if (_description.empty())
        return {};
    return {_description};
}

std::vector<std::string> AddBuildingUpgrade::GetDescription(
    const UnitStatMultipliers* levelMultipliers) const {
    // The cast gives null both for an unset building and for one that is not a buff card; either
    // way the plain description is used.
    const auto* buff = dynamic_cast<const BuffBuildingData*>(BaseBuildingData());
    if (buff == nullptr || Description().find("{value}") == std::string::npos)
        return GetDescription();
    // The first add-stat module decides the number and later ones are not looked at.
    for (const auto& module : buff->UpgradeModuleHolder()) {
        const auto* add = dynamic_cast<const AddStatUnitBuildingUpgradeModule*>(module.get());
        if (add == nullptr)
            continue;
        std::string line = Description();
        // The multiplier is the growth on top of the base: a value of 10 with a multiplier of 0.5
        // gives (1 + 0.5) * 10 = 15.
        const float value = (1.0f + add->GetLevelMultiplier(levelMultipliers)) * add->Value();
        ReplaceAll(line, "{value}", FormatStat(value));
        return {line};
    }
    // Reached when the buff has no add-stat module; the text is returned as written, placeholder
    // included.
    return {Description()};
}

bool ModularBuildingUpgrade::HasOnlyGlobalModules() const {
    // The emptiness test is needed because all_of is true for an empty list. A null module fails
    // the cast and makes the answer false.
    return !_upgradeModuleHolder.empty() &&
           std::all_of(_upgradeModuleHolder.begin(), _upgradeModuleHolder.end(), [](const auto& module) {
               return dynamic_cast<const IGlobalBuildingUpgradeModule*>(module.get()) != nullptr;
           });
}

bool ModularBuildingUpgrade::CanTargetBuilding(const quorvane::BaseBuildingData* buildingData) const {
    return UpgradeBuildingTargetFilter::CanTarget(_targetType, buildingData, _specificBuildingData.Get());
}

std::vector<std::string> ModularBuildingUpgrade::GetDescription() const {
    // Here a description replaces the modules' texts, whereas ModularAbilityUpgrade shows both.
    if (!Description().empty())
        return {Description()};
    return DescribeModules(_upgradeModuleHolder);
}

BaseAbilityUpgradeModule::~BaseAbilityUpgradeModule() = default;

std::string AddStatAbilityUpgradeModule::GetDescription() const {
    // Shares such as an explosion's 0.3 of the hit would round to a bare "0" as whole amounts, so every
    // stat that the card screens show as a percentage reads as one here too.
    return IsPercentStat(_statType) ? SignedPercent(_statType, _value) : SignedAmount(_statType, _value);
}

std::string MultiplyStatAbilityUpgradeModule::GetDescription() const {
    return SignedPercent(_statType, _percent);
}

std::vector<std::string> ModularAbilityUpgrade::GetDescription() const {
    // The qualified call runs the base version; an unqualified one would call this method again
    // without end.
    std::vector<std::string> lines = BaseGameplayUpgrade::GetDescription();
    for (const auto& module : _upgradeModuleHolder)
        if (module)
            if (std::string line = module->GetDescription(); !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> BundleAbilityUpgrade::GetDescription() const {
    std::vector<std::string> lines = BaseGameplayUpgrade::GetDescription();
    // Unset members are skipped. The call on a member is virtual, so a bundle inside a bundle
    // expands its own members in turn.
    for (const Ref<BaseGameplayUpgrade>& member : _abilityUpgrades)
        if (member)
            for (std::string& line : member->GetDescription())
                if (!line.empty())
                    lines.push_back(std::move(line));
    return lines;
}

BaseUnitUpgradeModule::~BaseUnitUpgradeModule() = default;

std::string AddStatUnitUpgradeModule::GetDescription() const {
    // Just these unit stats read as percentages when added; others show as plain amounts. A new
    // percentage stat has to be listed here to read as one.
    constexpr std::array kPercent{UnitStatType::REGENERATION_PERCENT,
                                  UnitStatType::RANGE_DAMAGE_REDUCTION_PERCENT,
                                  UnitStatType::DAMAGE_REFLECTION_PERCENT};
    return IsOneOf(StatType(), kPercent) ? SignedPercent(StatType(), _value)
                                         : SignedAmount(StatType(), _value);
}

std::string MultiplyStatUnitUpgradeModule::GetDescription() const {
    return SignedPercent(StatType(), _multiplier);
}

std::string MultiplyDeathBuffUnitUpgradeModule::GetDescription() const {
    return SignedPercent(StatType(), _percent);
}

// The multiplier is a fraction, shown without decimals: 0.25 reads as +25% after the stat's label.
std::string MultiplyGroupBuffUnitUpgradeModule::GetDescription() const {
    return fmt::format("{}: +{}%", StatLabel(StatType()), FormatFixed(_multiplier * 100.0f, 0));
}

}  // namespace quorvane
