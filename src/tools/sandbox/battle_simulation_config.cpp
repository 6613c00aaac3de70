/*
 * Builds the entries of a sandbox line-up, registers the line-up as a content kind with its
 * folder, and checks the line-ups in the database. The check gathers its errors in a list instead
 * of stopping at the first, so one pass covers all the line-ups.
 */
#include "tools/sandbox/battle_simulation_config.h"

#include "engine/content/content_database.h"
#include "engine/content/content_error.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"

#include <fmt/core.h>

#include <set>

namespace quorvane {

UnitBattleSimulationData::UnitBattleSimulationData(std::string title, const UnitData* attacker,
                                                   const UnitData* defender)
    : _title(std::move(title)) {
    // Guid and target are set together, so an entry made in code refers to its unit without a
    // look-up in the database. A null unit leaves its ref untouched.
    if (attacker != nullptr) {
        _attackerUnitData.SetGuid(attacker->Guid());
        _attackerUnitData.SetTarget(attacker);
    }
    if (defender != nullptr) {
        _defenderUnitData.SetGuid(defender->Guid());
        _defenderUnitData.SetTarget(defender);
    }
}

void RegisterBattleSimulationKinds(KindRegistry& kinds) {
    kinds.Register<BattleSimulationConfig>();
    kinds.AddFolder<BattleSimulationConfig>("battle_simulation_configs");
}

std::vector<ContentError> CheckBattleSimulationRules(const ContentDatabase& database) {
    std::vector<ContentError> errors;
    for (const BattleSimulationConfig* config : database.All<BattleSimulationConfig>()) {
        const std::string file(database.GuidOf(config));
        // Made anew for each line-up, so two line-ups may share titles and units. Within one, an
        // insert that adds nothing marks a repeat: if units[0] and units[2] have the same
        // attacker, the error goes to units[2].attackerUnitData.
        std::set<std::string> titles, attackers, defenders;
        for (std::size_t i = 0; i < config->Units().size(); ++i) {
            const UnitBattleSimulationData& entry = config->Units()[i];
            const std::string path = fmt::format("units[{}]", i);
            // Title, attacker and defender are checked separately, so a single entry can add up to
            // three errors.
            auto refuse = [&](const char* field, std::string message) {
                errors.push_back({ContentErrorKind::OutOfRange, file, path + field, std::move(message)});
            };
            if (entry.Title().empty())
                refuse(".title", "an entry of the sandbox needs a title");
            else if (!titles.insert(entry.Title()).second)
                refuse(".title", fmt::format("\"{}\" is the title of an earlier entry", entry.Title()));
            if (entry.Attacker() == nullptr)
                refuse(".attackerUnitData", "an entry of the sandbox needs an attacker unit");
            else if (!attackers.insert(entry.Attacker()->Guid()).second)
                refuse(".attackerUnitData",
                       fmt::format("{} attacks in an earlier entry", entry.Attacker()->Guid()));
            if (entry.Defender() == nullptr)
                refuse(".defenderUnitData", "an entry of the sandbox needs a defender unit");
            else if (!defenders.insert(entry.Defender()->Guid()).second)
                refuse(".defenderUnitData",
                       fmt::format("{} defends in an earlier entry", entry.Defender()->Guid()));
        }
    }
    return errors;
}

}  // namespace quorvane
