/*
 * Builds the whole shop from one config string and drives it through visits. ShopConfig writes the
 * string, ShopDefinitions loads it next to fixed definitions, and ShopWorld connects the
 * inventory, the upgrades system and the shop on top of them. A test gives itself shop cards,
 * calls Buy for the slots it wants and then CloseVisit, after which claimed lists the upgrades the
 * shop applied. The runtime data belongs to the world, so first-time progress carries on from
 * visit to visit.
 */
#pragma once
// A mystery card shop over hand-made building cards: the run inventory with its shop-card item, the run's
// upgrade system, the shop's config and the player's locked unit cards, with the battle's random streams
// seeded.

#include "battle/minigames/mystery_card_shop/mystery_card_shop_config.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_kinds.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_runtime_data.h"
#include "battle/minigames/mystery_card_shop/mystery_card_shop_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/gameplay_config.h"
#include "battle/run/upgrades/upgrades_world.h"
#include "defs/items/gameplay_inventory_collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorvane::test {

// The same guid stands in the item file, the run inventory and the gameplay config below; all four
// have to change together.
constexpr const char* kShopCard = "item.shop_card";

// Each question is answered from the set as it is at that moment, so a test may fill locked after
// the world is built.
class LockedUnitCards final : public IShopUnitCards {
  public:
    bool IsLockedUnitCard(const AddBuildingUpgrade& card) const override {
        return locked.contains(card.Guid());
    }
    std::set<std::string> locked;
};

// The building cards a to h; the config is the shop's own file.
class ShopDefinitions : public ContentFolder {
  public:
    // The kinds are registered before Load, which needs them to read the files. The collection
    // starts with coins and then lists the eight cards, so every card a test can name is part of
    // the run's upgrades.
    explicit ShopDefinitions(const std::string& shopConfig) {
        RegisterRigKinds(kinds);
        RegisterNodeTemplates(kinds);
        RegisterItemsKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterRunUpgradesKinds(kinds);
        RegisterMysteryCardShopKinds(kinds);
        DefinitionFiles files;
        std::string all = "\"coins\"";
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            for (auto& file : BuildingCardFiles(name, "UnitSpawnBuildingData"))
                files.push_back(std::move(file));
            all += std::string(", \"") + name + "\"";
        }
        files.push_back(CoinsFiles());
        files.push_back(
            {"upgrades_configs/main.json", R"({"guid": "upgrades_config", "addCoinsUpgrade": "coins"})"});
        files.push_back(
            {"upgrade_collections/all.json", "{\"guid\": \"upgrades.all\", \"collection\": [" + all + "]}"});
        files.push_back({"items/shop_card.json", R"({"guid": "item.shop_card", "title": "Shop card"})"});
        files.push_back({"gameplay_inventory/run.json",
                         R"({"guid": "gameplay_inventory.run", "inventoryItems": ["item.shop_card"]})"});
        files.push_back({"gameplay_configs/main.json",
                         R"({"guid": "gameplay_config.main", "mysteryShopCardItem": "item.shop_card"})"});
        files.push_back({"minigames/mystery_card_shop/main.json", shopConfig});
        Load(files);
    }
};

class ShopWorld {
  public:
    explicit ShopWorld(const std::string& shopConfig, int stageIndex = 0, bool isCohortB = false)
        : definitions(shopConfig) {
        random.Initialize();
        // The fixed seed makes the draws repeat from run to run, and it is set before any system
        // is built.
        RandomService::SetBattleSeed(7);
        // Constructors cannot use the ASSERT macros, so each load error is reported as a plain
        // failure.
        for (const ContentError& error : definitions.database.Errors())
            ADD_FAILURE() << error.ToString();
        inventory = std::make_unique<GameplayInventorySystem>(
            definitions.Get<GameplayInventoryCollection>("gameplay_inventory.run"));
        upgrades = std::make_unique<GameplayUpgradesSystem>(
            definitions.Get<UpgradesConfig>("upgrades_config"),
            definitions.Get<GameplayUpgradeCollection>("upgrades.all"), sources);
        applied = upgrades->OnUpgradeAppliedObserved.Connect(
            [this](const BaseGameplayUpgrade& upgrade, UpgradeSource source) {
                // Only upgrades applied by the shop are kept, so claimed stays empty until a visit
                // is claimed.
                if (source == UpgradeSource::MysteryShop)
                    claimed.push_back(upgrade.Guid());
            });
        system = std::make_unique<MysteryCardShopSystem>(
            MysteryCardShopSystem::Collaborators{definitions.Get<GameplayConfig>("gameplay_config.main"),
                                                 *inventory, *upgrades, Config(), runtimeData, unitCards},
            stageIndex, isCohortB);
    }

    // ShopConfig writes this guid; a config string made by hand needs the same one to be found.
    const MysteryCardShopConfig& Config() const {
        return definitions.Get<MysteryCardShopConfig>("mystery_card_shop_config.main");
    }
    int ShopCards() const { return system->GetCurrencyBalance(); }
    // This goes straight to the inventory and past the limit of four, which applies only when a
    // visit opens.
    void GiveShopCards(int amount) { inventory->AddAmount(kShopCard, amount); }
    // Opens a visit and buys the slots in order; the names of the cards bought.
    std::vector<std::string> Buy(std::initializer_list<int> slots) {
        // Within a running visit this does nothing, so several Buy calls in a row share one visit.
        system->GenerateCardsIfNeeded();
        std::vector<std::string> names;
        for (int slot : slots) {
            const AddBuildingUpgrade* card = system->GenerateCardAtIndex(slot);
            system->Purchase(slot);
            // The name is that of the card turned up in the slot, also when the purchase was
            // refused, for instance for lack of shop cards. IsPurchased tells whether it went
            // through.
            names.push_back(card != nullptr ? card->Guid() : "none");
        }
        return names;
    }
    void CloseVisit() {
        // The claim has to come first, because the reset forgets which slots were bought.
        system->ClaimPurchasedCards();
        system->ResetCards();
    }

    // The systems at the end are built on the members before them, so the order matters. The
    // connection is last and goes first on destruction, before the list its listener writes to.
    RandomService random;
    ShopDefinitions definitions;
    FakeUpgradeRunSources sources;
    LockedUnitCards unitCards;
    MysteryCardShopRuntimeData runtimeData;
    std::unique_ptr<GameplayInventorySystem> inventory;
    std::unique_ptr<GameplayUpgradesSystem> upgrades;
    std::unique_ptr<MysteryCardShopSystem> system;
    std::vector<std::string> claimed;
    Connection applied;
};

// A shop config: the first-time cards, then entries of {required stage, cards, cohort B only}.
struct ShopEntry {
    // With the defaults an entry is open to everyone from stage 0, so {0, {"a", "b"}} is enough
    // for a plain shop.
    int requiredStage = 0;
    std::vector<std::string> cards;
    bool cohortBOnly = false;
};
// The threshold is the number of unseen locked cards down to which they are no longer drawn first.
// Its default of 2 suits the small card lists of the tests.
inline std::string ShopConfig(const std::vector<std::string>& firstTime,
                              const std::vector<ShopEntry>& entries, int threshold = 2) {
    Json json = {{"guid", "mystery_card_shop_config.main"},
                 {"firstTimeCards", firstTime},
                 {"stagePreferredCards", Json::array()},
                 {"preferredPoolFallbackThreshold", threshold}};
    for (const ShopEntry& entry : entries)
        json["stagePreferredCards"].push_back({{"requiredStage", entry.requiredStage},
                                               {"cards", entry.cards},
                                               {"cohortBOnly", entry.cohortBOnly}});
    return json.dump();
}

}  // namespace quorvane::test
