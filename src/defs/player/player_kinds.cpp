/*
 * Registers the player level table and the upgrade track, checks their content, and implements
 * their lookups and authoring operations. CheckPlayerRules goes through every config of both kinds
 * and gathers the errors into one list, which is empty when all rules hold. The authoring
 * operations change the track in place, and sorting ends by refreshing the order marks.
 */
#include "defs/player/player_kinds.h"

#include "defs/player/player_level_up_config.h"
#include "defs/player/player_upgrades_config.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvane {
namespace {

// Every broken rule is filed as OutOfRange, including missing modifiers and empty tables; the path
// and message tell them apart. The guid is copied, so the error does not depend on the view it
// came from.
void Add(std::vector<ContentError>& errors, std::string_view guid, std::string path, std::string message) {
    errors.push_back({ContentErrorKind::OutOfRange, std::string(guid), std::move(path), std::move(message)});
}

void CheckLevels(const ContentDatabase& database, const PlayerLevelUpConfig& config,
                 std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&config);
    const auto& levels = config.LevelUpDataByLevel();
    // GetDataByLevel throws on an empty table, so this rule protects its callers.
    if (levels.empty())
        Add(errors, guid, "levelUpDataByLevel", "the level table needs a level");
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Experience() <= 0)
            Add(errors, guid, fmt::format("levelUpDataByLevel[{}].experienceAmount", i),
                fmt::format("{} experience, a level needs more than 0", levels[i].Experience()));
}

// The three tests on a step are independent, so one step can add up to three errors, each with its
// own path, such as upgrades[2].price.amount.
void CheckTrack(const ContentDatabase& database, const PlayerUpgradesConfig& config,
                std::vector<ContentError>& errors) {
    const std::string_view guid = database.GuidOf(&config);
    const auto& steps = config.Upgrades();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string path = fmt::format("upgrades[{}]", i);
        if (steps[i].Modifier().empty())
            Add(errors, guid, path + ".modifier", "a step needs a modifier");
        if (steps[i].Price().Item() == nullptr)
            Add(errors, guid, path + ".price.inventoryItemData", "a step needs a price item");
        if (steps[i].Price().amount <= 0)
            Add(errors, guid, path + ".price.amount",
                fmt::format("{}, a price needs more than 0", steps[i].Price().amount));
    }
}

}  // namespace

const PlayerLevelUpData& PlayerLevelUpConfig::GetDataByLevel(int level) const {
    const int last = static_cast<int>(_levelUpDataByLevel.size()) - 1;
    // With three entries, level 7 reads index 2 and level -1 reads index 0. For an empty table
    // last is -1; raising it to 0 keeps the clamp bounds in order, and at() then throws.
    return _levelUpDataByLevel.at(static_cast<std::size_t>(std::clamp(level, 0, std::max(last, 0))));
}

// Each step is compared with its direct neighbour, not with the highest level so far: levels 3, 5,
// 4, 4 mark only the third step. The first step is compared with 0. Marks from an earlier run are
// overwritten.
void PlayerUpgradesConfig::ValidateOrder() {
    _isWrongOrder = false;
    int previous = 0;
    for (PlayerUpgradeData& step : _upgrades) {
        step._isWrongOrder = step._requiredLevel < previous;
        if (step._isWrongOrder)
            _isWrongOrder = true;
        previous = step._requiredLevel;
    }
}

void PlayerUpgradesConfig::SortElements() {
    // Stable, so steps that need the same level keep their buying order.
    std::stable_sort(_upgrades.begin(), _upgrades.end(),
                     [](const PlayerUpgradeData& a, const PlayerUpgradeData& b) {
                         return a._requiredLevel < b._requiredLevel;
                     });
    ValidateOrder();
}

void PlayerUpgradesConfig::ReconfigureRequiredLevels() {
    if (_upgrades.empty()) {
        log::Error("PlayerUpgradesConfig or its Upgrades list is null.");
        return;
    }
    for (std::size_t i = 0; i < _upgrades.size(); ++i)
        _upgrades[i]._requiredLevel = 3 + static_cast<int>(i / 3);
    log::Info("Reconfigured Required Levels successfully.");
}

int PlayerUpgradesConfig::SetupIcons(
    const std::function<const SpriteName*(const std::string& modifier)>& iconForModifier) {
    int updated = 0;
    for (PlayerUpgradeData& step : _upgrades) {
        if (step._modifier.empty())
            continue;
        // A null result leaves the step's present icon alone and out of the count. The icon is
        // copied into the step, so the pointer need not outlive this pass.
        if (const SpriteName* icon = iconForModifier(step._modifier)) {
            step._icon = *icon;
            ++updated;
        }
    }
    log::Info("Setup Icons completed. Updated {} upgrade(s).", updated);
    return updated;
}

// The pointer refers to a field of this config, so it must not outlive it. Callers have to handle
// null for other stats, here and in the unit version below.
const SpriteName* PlayerUpgradesConfig::GetPlayerAddStatIcon(PlayerStatType statType) const {
    switch (statType) {
        case PlayerStatType::HEALTH_POINT:
            return &_playerHealthPointIcon;
        case PlayerStatType::ARMOR:
            return &_playerArmorIcon;
        default:
            return nullptr;
    }
}

const SpriteName* PlayerUpgradesConfig::GetUnitMultiplyStatIcon(UnitStatType statType) const {
    switch (statType) {
        case UnitStatType::HP:
            return &_unitHpIcon;
        case UnitStatType::DAMAGE:
            return &_unitDamageIcon;
        default:
            return nullptr;
    }
}

void RegisterPlayerKinds(KindRegistry& kinds) {
    kinds.Register<PlayerLevelUpConfig>();
    kinds.AddFolder<PlayerLevelUpConfig>("player_levels");
    kinds.Register<PlayerUpgradesConfig>();
    kinds.AddFolder<PlayerUpgradesConfig>("player_upgrades");
}

std::vector<ContentError> CheckPlayerRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    for (const PlayerLevelUpConfig* config : database.All<PlayerLevelUpConfig>())
        CheckLevels(database, *config, errors);
    for (const PlayerUpgradesConfig* config : database.All<PlayerUpgradesConfig>())
        CheckTrack(database, *config, errors);
    return errors;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::PlayerLevelUpConfig);
QUORVANE_BIND_RECORD(quorvane::PlayerUpgradesConfig);
