#pragma once
// Hand-made runes for the boss chest's tests: a collection (collections/), stage chest rounds
// (chest_rounds/) and the sources a stage run would read, over a run's upgrade system with no board.
// Every rune file is a reward upgrade unless it names its own kind, so it is always usable.

#include "battle/minigames/boss_chest/boss_chest_rune_sources.h"
#include "battle/minigames/boss_chest/boss_chest_upgrade_system.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "defs/upgrades/boss_chest_upgrade_collection.h"

#include <set>

namespace quorvane::test {

class FakeRuneSources final : public IBossChestRuneSources {
  public:
    const BossChestUpgradeCollection* ActiveCollection() const override { return collection; }
    std::vector<const BaseGameplayUpgrade*> UnlockedRunes() const override { return unlocked; }
    const std::vector<StageBossChestUpgradeRound>& ChestRounds() const override { return rounds; }
    bool IsNewRune(const BaseGameplayUpgrade& rune) const override { return fresh.contains(rune.Guid()); }
    void ClearNewRune(const BaseGameplayUpgrade& rune) override { fresh.erase(rune.Guid()); }

    const BossChestUpgradeCollection* collection = nullptr;
    std::vector<const BaseGameplayUpgrade*> unlocked;
    std::vector<StageBossChestUpgradeRound> rounds;
    std::set<std::string> fresh;
};

// One rune file: a reward upgrade of the guid, with more fields when given.
inline std::pair<std::string, std::string> RuneFile(const std::string& guid, const std::string& more = "") {
    return {"upgrades/" + guid + ".json", R"({"guid": ")" + guid + R"(", "name": ")" + guid +
                                              R"(", "$type": "RewardUpgrade")" + more + "}"};
}

class RuneDefinitions : public ContentFolder {
  public:
    explicit RuneDefinitions(DefinitionFiles files) {
        RegisterRigKinds(kinds);
        RegisterNodeTemplates(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        kinds.Register<StageBossChestUpgradeRound>();
        kinds.AddFolder<StageBossChestUpgradeRound>("chest_rounds");
        kinds.Register<BossChestUpgradeCollection>();
        kinds.AddFolder<BossChestUpgradeCollection>("collections");
        files.push_back(CoinsFiles());
        files.push_back(
            {"upgrades_configs/main.json", R"({"guid": "upgrades_config", "addCoinsUpgrade": "coins"})"});
        files.push_back({"upgrade_collections/all.json", R"({"guid": "upgrades.all", "collection": []})"});
        Load(files);
    }
};

// The boss chest's offers over the runes, with the random streams seeded and "runes" as the active
// collection when the files have one.
class RuneWorld {
  public:
    explicit RuneWorld(DefinitionFiles files, UpgradeRunObjects objects = {})
        : definitions(std::move(files)),
          upgrades(definitions.Get<UpgradesConfig>("upgrades_config"),
                   definitions.Get<GameplayUpgradeCollection>("upgrades.all"), upgradeSources, objects),
          system(sources, upgrades) {
        random.Initialize();
        RandomService::SetBattleSeed(11);
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
        sources.collection = definitions.database.Find<BossChestUpgradeCollection>("runes");
        system.Initialize();
    }

    const BaseGameplayUpgrade& Rune(std::string_view guid) const {
        return definitions.Get<BaseGameplayUpgrade>(guid);
    }
    void AddRound(std::string_view guid) {
        sources.rounds.push_back(definitions.Get<StageBossChestUpgradeRound>(guid));
    }
    std::vector<std::string> Offer(int count = BossChestUpgradeSystem::OFFER_SIZE) {
        std::vector<std::string> names;
        for (const BaseGameplayUpgrade* rune : system.GetRandomUpgrades(count))
            names.push_back(rune->Guid());
        return names;
    }
    void Pick(std::string_view guid, int times = 1) {
        for (int i = 0; i < times; ++i)
            system.NotifyUpgradeApplied(Rune(guid));
    }

    RandomService random;
    RuneDefinitions definitions;
    FakeUpgradeRunSources upgradeSources;
    GameplayUpgradesSystem upgrades;
    FakeRuneSources sources;
    BossChestUpgradeSystem system;
};

}  // namespace quorvane::test
