/*
 * Builds a complete upgrade system from a list of JSON definitions, so that a test needs to write
 * just the cards it is about. UpgradeDefinitions adds the config, the coins card and a collection
 * of the upgrades before loading, and FakeUpgradeRunSources answers from plain containers.
 * UpgradesWorld owns both and creates the system over them. A test unlocks cards, calls
 * Initialize, changes the system with Pick and reads it back as guids with Pool and Offer.
 */
#pragma once
// Hand-made upgrade definitions for the run's upgrade tests, loaded with the battle definitions' kinds, the
// run's and node templates, and the sources a stage run would read: the unit cards' building cards, their
// rarities and the stage's upgrade rounds (stage_rounds/, one file per round).

#include "battle/run/upgrades/gameplay_upgrade_collection.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/run_upgrades_kinds.h"
#include "battle/run/upgrades/upgrade_run_sources.h"
#include "battle/run/upgrades/upgrades_config.h"
#include "core/random/random_service.h"
#include "defs/items/items_kinds.h"
#include "defs/stages/stage_run_settings.h"
#include "defs/units/definitions_fixture.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/node_template.h"
#include "engine/content/record_binding.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quorvane::test {

// Tests fill and read the containers directly. Cards are kept and looked up by address, so they
// must be the objects the definitions return, as Card gives them.
class FakeUpgradeRunSources final : public IUpgradeRunSources {
  public:
    std::vector<const AddBuildingUpgrade*> UnlockedBuildingCards() const override { return cards; }
    RarityType GetUpgradeRarity(const AddBuildingUpgrade& upgrade) const override {
        const auto it = rarities.find(&upgrade);
        // A card without an entry is COMMON, so a test lists only the exceptions.
        return it == rarities.end() ? RarityType::COMMON : it->second;
    }
    // Kept in call order with repeats, so a card cleared twice would show up twice.
    void ClearIsNewGameplay(const AddBuildingUpgrade& upgrade) override { cleared.push_back(&upgrade); }
    const std::vector<StageUpgradeRound>& UpgradeRounds() const override { return rounds; }

    std::vector<const AddBuildingUpgrade*> cards;
    std::map<const AddBuildingUpgrade*, RarityType> rarities;
    std::vector<const AddBuildingUpgrade*> cleared;
    std::vector<StageUpgradeRound> rounds;
};

// A building card of the guid for a building of the kind ("UnitSpawnBuildingData").
inline std::vector<std::pair<std::string, std::string>> BuildingCardFiles(const std::string& guid,
                                                                          const std::string& kind,
                                                                          const std::string& more = "") {
    // The two files are joined by the guid: tower gives a building building.tower and a card tower
    // that points to it. The text in more goes in just before the closing brace, so it has to
    // start with a comma.
    return {
        {"buildings/" + guid + ".json", R"({"guid": "building.)" + guid + R"(", "$type": ")" + kind + "\"}"},
        {"upgrades/" + guid + ".json",
         R"({"guid": ")" + guid + R"(", "$type": "AddBuildingUpgrade", "name": ")" + guid +
             R"(", "baseBuildingData": "building.)" + guid + "\"" + more + "}"}};
}

inline std::pair<std::string, std::string> CoinsFiles() {
    return {"upgrades/coins.json", R"({"guid": "coins", "$type": "RewardUpgrade", "name": "coins"})"};
}

class UpgradeDefinitions : public ContentFolder {
  public:
    // The kinds and the stage_rounds folder are registered before Load, which needs them to read
    // the files.
    explicit UpgradeDefinitions(DefinitionFiles files) {
        RegisterRigKinds(kinds);
        RegisterNodeTemplates(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        kinds.Register<StageUpgradeRound>();
        kinds.AddFolder<StageUpgradeRound>("stage_rounds");
        // Added before the guids are gathered, so the coins card is part of the collection too.
        files.push_back(CoinsFiles());
        files.push_back(
            {"upgrades_configs/main.json", R"({"guid": "upgrades_config", "addCoinsUpgrade": "coins"})"});
        std::string all;
        // Gathers the guids in file order as quoted JSON strings, separated by commas. Searching
        // backwards from position 0 matches a prefix only, so upgrades/drill.json is taken and
        // upgrades_configs/main.json is not. The collection is appended after the loop, as the
        // vector must not grow while it is walked.
        for (const auto& [file, text] : files)
            if (file.rfind("upgrades/", 0) == 0)
                all += (all.empty() ? "" : ", ") + Json::parse(text)["guid"].dump();
        files.push_back(
            {"upgrade_collections/all.json", "{\"guid\": \"upgrades.all\", \"collection\": [" + all + "]}"});
        Load(files);
    }
};

// A run's upgrade system over hand-made definitions, with its random streams seeded.
class UpgradesWorld {
  public:
    explicit UpgradesWorld(DefinitionFiles files, UpgradeRunObjects objects = {})
        : definitions(std::move(files)) {
        random.Initialize();
        // The fixed seed makes draws repeat from run to run. The weighted pick tests seed with 11
        // again to compare with a fresh stream, so the two numbers must stay equal.
        RandomService::SetBattleSeed(11);
        // A definition that fails to load is reported here with its own text. ADD_FAILURE does not
        // stop the constructor, so the system is still built.
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
        SetRunObjects(objects);
    }

    // The system afresh over these run objects (a board made after the definitions it reads).
    void SetRunObjects(UpgradeRunObjects objects) {
        // The old system is destroyed with its pool and signals, so a test has to connect and call
        // Initialize again. Unlocked cards and rounds live in sources and carry over.
        system = std::make_unique<GameplayUpgradesSystem>(definitions.Get<UpgradesConfig>("upgrades_config"),
                                                          Collection(), sources, objects);
    }
    const GameplayUpgradeCollection& Collection() const {
        return definitions.Get<GameplayUpgradeCollection>("upgrades.all");
    }

    const BaseGameplayUpgrade& Upgrade(std::string_view guid) const {
        return definitions.Get<BaseGameplayUpgrade>(guid);
    }
    const AddBuildingUpgrade& Card(std::string_view guid) const {
        return definitions.Get<AddBuildingUpgrade>(guid);
    }
    // Brings the building cards into the pool at the next Initialize.
    void Unlock(std::initializer_list<std::string_view> guids) {
        // Appends in the given order without filtering repeats, and a second call adds to the
        // earlier cards.
        for (std::string_view guid : guids)
            sources.cards.push_back(&Card(guid));
    }
    void AddRound(std::string_view guid) {
        // The round is copied into the sources, while cards are held as pointers into the
        // definitions.
        sources.rounds.push_back(definitions.Get<StageUpgradeRound>(guid));
    }

    std::vector<std::string> Offer() const {
        std::vector<std::string> names;
        for (const GameplayUpgradeSelection& selection : system->ActiveUpgradesSelection())
            names.push_back(selection.Upgrade().Guid());
        return names;
    }
    std::vector<std::string> Pool() const {
        std::vector<std::string> names;
        for (const BaseGameplayUpgrade* upgrade : system->GetAvailableUpgrades())
            names.push_back(upgrade->Guid());
        return names;
    }
    // Default stands for a pick from the offer, the source that counts towards a card's maximum.
    void Pick(std::string_view guid, UpgradeSource source = UpgradeSource::Default) {
        system->ApplyUpgrade(Upgrade(guid), source);
    }

    // Members are destroyed in reverse order, so the system goes before the sources and
    // definitions it was built over. Keep it last.
    RandomService random;
    UpgradeDefinitions definitions;
    FakeUpgradeRunSources sources;
    std::unique_ptr<GameplayUpgradesSystem> system;
};

}  // namespace quorvane::test
