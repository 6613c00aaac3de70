/*
 * Checks loaded content against what the equipment's code relies on and returns the breaches as a
 * list, empty when there are none. CheckEquipmentRules runs one Rules object over each config and
 * then over the definitions and slot types; the checks share its error list and change no content.
 * A breach does not stop the run, so one pass reports them all.
 */
#include "meta/equipment/equipment_rules.h"

#include "engine/content/content_database.h"
#include "meta/equipment/equipment_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace quorvane {
namespace {

// Written by hand: a new rarity needs this number raised too, or CheckLevelUp reports its extra
// row.
constexpr std::size_t kRarityRows = 4;  // COMMON to LEGENDARY

// Two rows match only with the same number of levels and, at each level, the same material amount
// and the same entries in the same order. A price of A then B differs from B then A, even with
// equal amounts.
bool SameRow(const EquipmentLevelUpPrices& a, const EquipmentLevelUpPrices& b) {
    return std::equal(a.prices.begin(), a.prices.end(), b.prices.begin(), b.prices.end(),
                      [](const EquipmentLevelUpPrice& x, const EquipmentLevelUpPrice& y) {
                          return x.materialAmount == y.materialAmount &&
                                 std::equal(x.price.begin(), x.price.end(), y.price.begin(), y.price.end(),
                                            [](const PriceData& p, const PriceData& q) {
                                                return p.inventoryItemData == q.inventoryItemData &&
                                                       p.amount == q.amount;
                                            });
                      });
}

class Rules {
  public:
    explicit Rules(const ContentDatabase& content) : _content(content) {}

    // The error's location is the folder and the record's guid, so thing must be a whole record
    // known to the content; the path then names the field inside it.
    template <class T>
    void Fail(const T* thing, const char* folder, std::string path, std::string message) {
        _errors.push_back({ContentErrorKind::OutOfRange, fmt::format("{}/{}", folder, _content.GuidOf(thing)),
                           std::move(path), std::move(message)});
    }

    void CheckLevelUp(const EquipmentConfig* config) {
        const auto& rows = config->LevelUp().levelUpPrices;
        if (rows.size() != kRarityRows)
            Fail(config, "equipment", "levelUp.levelUpPrices",
                 fmt::format("expected a row for each of the {} rarities, found {}", kRarityRows,
                             rows.size()));
        // The loop runs over the rows present, not over the expected count, so a wrong number of
        // rows is reported and the rows are still checked.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string row = fmt::format("levelUp.levelUpPrices[{}]", r);
            if (rows[r].prices.empty())
                Fail(config, "equipment", row + ".prices", "expected at least one level");
            // Levels belong to the slot type, but a price is looked up by the item's rarity. If a
            // level cost 10 at one rarity and 15 at another, it could be bought for 10 and
            // refunded for 15. Comparing with row 0 alone is enough, since rows equal to it are
            // equal to each other.
            if (r > 0 && !SameRow(rows[0], rows[r]))
                Fail(config, "equipment", row,
                     "every rarity needs the same prices, or a refund pays back more");
            for (std::size_t l = 0; l < rows[r].prices.size(); ++l) {
                const Price& price = rows[r].prices[l].price;
                // Each entry is compared with the ones before it, and the error points at the
                // later of the pair. An item named three times gives three errors: one at index 1
                // and two at index 2.
                for (std::size_t i = 0; i < price.size(); ++i)
                    for (std::size_t j = 0; j < i; ++j)
                        if (price[i].inventoryItemData == price[j].inventoryItemData)
                            Fail(config, "equipment", fmt::format("{}.prices[{}].price[{}]", row, l, i),
                                 fmt::format("{} is named twice", price[i].inventoryItemData.Guid()));
                // The material has its own amount and is handed to the price lookup separately, so
                // an entry naming it would charge the same item twice. A row is not tied to a slot
                // type, so each entry is checked against the material of every type.
                for (const EquipmentTypeData* type : _content.All<EquipmentTypeData>())
                    for (std::size_t i = 0; i < price.size(); ++i)
                        if (type->EquipmentMaterial() != nullptr &&
                            price[i].Item() == type->EquipmentMaterial())
                            Fail(config, "equipment", fmt::format("{}.prices[{}].price[{}]", row, l, i),
                                 fmt::format("{} is also the material of {}",
                                             price[i].inventoryItemData.Guid(), type->Guid()));
            }
        }
    }

    void CheckCollection(const EquipmentConfig* config) {
        const EquipmentCollection& collection = config->Equipments();
        // Save writes the definition's own guid and Load looks it up in this collection, so key
        // and guid must agree. Entries whose reference is unset are skipped.
        for (const auto& [guid, item] : collection.items)
            if (item && item->Guid() != guid)
                Fail(config, "equipment", fmt::format("equipments.items.{}", guid),
                     fmt::format("names {}", item->Guid()));
        for (const auto& [type, items] : collection.itemsByType)
            for (std::size_t i = 0; i < items.size(); ++i) {
                const EquipmentItemData* item = items[i].Get();
                if (item == nullptr)
                    continue;
                // A definition without type data is left to CheckDefinitions. Its type reads as
                // WEAPON, so comparing it here would report a misleading mismatch under other
                // slots.
                if (item->GetEquipmentTypeData() != nullptr && item->GetEquipmentType() != type)
                    Fail(config, "equipment",
                         fmt::format("equipments.itemsByType.{}[{}]", static_cast<int>(type), i),
                         fmt::format("{} is of another slot type", item->Guid()));
                if (collection.GetItemData(item->Guid()) == nullptr)
                    Fail(config, "equipment",
                         fmt::format("equipments.itemsByType.{}[{}]", static_cast<int>(type), i),
                         fmt::format("{} is missing from the items", item->Guid()));
            }
    }

    void CheckDefinitions() {
        // Goes through the whole catalogue and picks out the definitions by cast, so one that no
        // collection lists is checked as well.
        for (const InventoryItemData* entry : _content.All<InventoryItemData>()) {
            const auto* item = dynamic_cast<const EquipmentItemData*>(entry);
            if (item == nullptr)
                continue;
            if (item->GetEquipmentTypeData() == nullptr)
                Fail(entry, "items", "equipmentTypeData", "expected a slot type");
            // MaxLevel is the number of multipliers less one: an empty list gives -1 and fails,
            // while a single multiplier gives 0 and passes as an item that cannot level up.
            if (item->MaxLevel() < 0)
                Fail(entry, "items", "mainStatData.multiplierByLevel", "expected at least one level");
            // GetUnlockedModifiers passes entries on without testing them, so a null here would
            // reach whoever reads the equipped stats.
            for (std::size_t i = 0; i < item->EquipmentModifiers().size(); ++i)
                if (item->EquipmentModifiers()[i] == nullptr)
                    Fail(entry, "items", fmt::format("equipmentModifiers[{}]", i), "expected a modifier");
        }
        for (const EquipmentTypeData* type : _content.All<EquipmentTypeData>())
            if (type->EquipmentMaterial() == nullptr)
                Fail(type, "equipment_types", "equipmentMaterial", "expected the material of its level-ups");
    }

    // Moves the list out, so it is to be called once, after the last check.
    std::vector<ContentError> Errors() { return std::move(_errors); }

  private:
    const ContentDatabase& _content;
    std::vector<ContentError> _errors;
};

}  // namespace

std::vector<ContentError> CheckEquipmentRules(const ContentDatabase& content) {
    Rules rules(content);
    for (const EquipmentConfig* config : content.All<EquipmentConfig>()) {
        rules.CheckLevelUp(config);
        rules.CheckCollection(config);
    }
    rules.CheckDefinitions();
    return rules.Errors();
}

}  // namespace quorvane
