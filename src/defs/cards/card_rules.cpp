/*
 * Checks the loaded level-up tables, cards, hero collections and hero configs against rules that
 * span several values or objects. CheckCardsRules runs the checks on one Rules object, which
 * gathers the breaches in a shared list and goes on after each, so one run reports them together.
 * An empty result means that no rule here was broken.
 */
#include "defs/cards/card_rules.h"

#include "defs/cards/hero_config.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>

#include <set>
#include <string>

namespace quorvane {
namespace {

// Holds a reference to the content database, which must outlive it. Take moves the error list out,
// so it comes after the checks.
class Rules {
  public:
    explicit Rules(const ContentDatabase& content) : _content(content) {}

    template <class T>
    void Fail(const T* thing, const char* folder, std::string path, std::string message) {
        _errors.push_back({ContentErrorKind::OutOfRange, fmt::format("{}/{}", folder, _content.GuidOf(thing)),
                           std::move(path), std::move(message)});
    }

    void CheckLevelUpTables() {
        for (const CollectibleLevelUpCollection* table : _content.All<CollectibleLevelUpCollection>()) {
            // With no rarities the loop below does not run, so this case needs its own error.
            if (table->RarityCount() == 0)
                Fail(table, "card_level_ups", "priceByRarity", "expected a table for at least one rarity");
            for (int rarity = 0; rarity < table->RarityCount(); ++rarity)
                if (table->GetLevelUpPrices(static_cast<RarityType>(rarity)).Count() == 0)
                    Fail(table, "card_level_ups", fmt::format("priceByRarity[{}].priceByLevel", rarity),
                         "expected at least one level");
        }
    }

    void CheckCards() {
        // Filled from every catalogue before a card is looked at, so a material may come from any
        // of them. Items are matched by pointer.
        std::set<const InventoryItemData*> catalogued;
        for (const InventoryCollection* catalogue : _content.All<InventoryCollection>())
            for (const Ref<InventoryItemData>& item : catalogue->InventoryItems())
                catalogued.insert(item.Get());
        for (const BaseCollectibleItemData* card : _content.All<BaseCollectibleItemData>()) {
            const char* folder = dynamic_cast<const HeroItemData*>(card) != nullptr ? "heroes" : "items";
            const std::vector<int>& values = card->LevelRequirements().Values();
            // Starts at 1 because each value is compared with the one before. Equal neighbours
            // pass: 2, 2, 5 is accepted, while 2, 5, 4 fails at index 2. A list of one value or
            // none passes.
            for (std::size_t i = 1; i < values.size(); ++i)
                if (values[i] < values[i - 1])
                    Fail(card, folder, fmt::format("levelRequirements.values[{}]", i),
                         fmt::format("expected at least {}, found {}", values[i - 1], values[i]));
            // The material is checked only for a card whose IsMaxLevel is false.
            if (!card->IsMaxLevel() && !catalogued.contains(card->Material()))
                Fail(card, folder, "material", "expected an item of the inventory's catalogue");
        }
    }

    void CheckHeroConfigs() {
        for (const HeroCollection* collection : _content.All<HeroCollection>()) {
            // The set keeps one copy of a guid, so three items of which two share a guid leave 2
            // against a count of 3.
            std::set<std::string> seen;
            for (const auto& [guid, hero] : collection->Items())
                seen.insert(guid);
            if (seen.size() != collection->ItemCount())
                Fail(collection, "hero_collections", "items", "expected every hero once");
        }
        for (const HeroConfig* config : _content.All<HeroConfig>()) {
            const std::vector<const HeroItemData*> defaults = config->DefaultSelected();
            // A limit below 1 fails even when no hero is selected by default.
            if (config->MaxSelectableHeroes() < 1 ||
                static_cast<int>(defaults.size()) > config->MaxSelectableHeroes())
                Fail(config, "hero_configs", "defaultSelected",
                     fmt::format("expected at most {} heroes in 1 or more slots, found {}",
                                 config->MaxSelectableHeroes(), defaults.size()));
            for (std::size_t i = 0; i < defaults.size(); ++i)
                if (defaults[i]->UnlockType() != CollectibleUnlockType::UNLOCKED)
                    Fail(config, "hero_configs", fmt::format("defaultSelected[{}]", i),
                         "expected a hero unlocked by default");
        }
    }

    std::vector<ContentError> Take() { return std::move(_errors); }

  private:
    const ContentDatabase& _content;
    std::vector<ContentError> _errors;
};

}  // namespace

std::vector<ContentError> CheckCardsRules(const ContentDatabase& content) {
    Rules rules(content);
    rules.CheckLevelUpTables();
    rules.CheckCards();
    rules.CheckHeroConfigs();
    return rules.Take();
}

}  // namespace quorvane
