/*
 * Checks loaded economy content against fixed rules and returns each breach as an OutOfRange
 * error. CheckEconomyRules creates one Rules object, whose checks each walk one kind of record and
 * append to a shared list, which is moved out at the end. No check stops at the first breach, so a
 * single run lists them all.
 */
#include "meta/economy/economy_rules.h"

#include "defs/items/purchase_data.h"
#include "engine/content/content_database.h"
#include "meta/economy/energy_config.h"

#include <fmt/core.h>

#include <map>
#include <string>

namespace quorvane {
namespace {

// Holds the content by reference and the errors found so far, for the length of one
// CheckEconomyRules call.
class Rules {
  public:
    explicit Rules(const ContentDatabase& content) : _content(content) {}

    // Names the record as folder/guid and the faulty member by its path, such as
    // recoverMinutesPerStage[2], so that the author of the content can find the entry.
    template <class T>
    void Fail(const T* thing, std::string folder, std::string path, std::string message) {
        const std::string guid(_content.GuidOf(thing));
        _errors.push_back({ContentErrorKind::OutOfRange, fmt::format("{}/{}", folder, guid), std::move(path),
                           std::move(message)});
    }

    void CheckEnergy() {
        for (const EnergyConfig* config : _content.All<EnergyConfig>()) {
            if (config->MaxAmount() != 30)
                Fail(config, "energy", "maxAmount",
                     fmt::format("expected 30, found {}", config->MaxAmount()));
            if (config->SessionPrice() != 5)
                Fail(config, "energy", "sessionPrice",
                     fmt::format("expected 5, found {}", config->SessionPrice()));
            const auto& minutes = config->RecoverMinutesPerStage();
            // Without a period EnergyConfig answers 0 minutes, and EnergySystem then recovers
            // nothing.
            if (minutes.empty())
                Fail(config, "energy", "recoverMinutesPerStage", "expected at least one period");
            for (std::size_t i = 0; i < minutes.size(); ++i)
                if (minutes[i] < 1 || minutes[i] > 59)
                    Fail(config, "energy", fmt::format("recoverMinutesPerStage[{}]", i),
                         fmt::format("expected 1 to 59 minutes, found {}", minutes[i]));
        }
    }

    void CheckBundles() {
        for (const InventoryItemData* item : _content.All<InventoryItemData>()) {
            // Bundles are found among all items by their dynamic type; plain items have nothing to
            // check here.
            const auto* bundle = dynamic_cast<const InventoryItemBundleData*>(item);
            if (bundle == nullptr)
                continue;
            if (bundle->Items().empty())
                Fail(item, "items", "items", "a bundle needs at least one item");
            // Looks one level down, which is enough: every bundle gets its own turn in the outer
            // loop, so deeper nesting is reported at the bundle that holds it.
            for (std::size_t i = 0; i < bundle->Items().size(); ++i)
                if (dynamic_cast<const InventoryItemBundleData*>(bundle->Items()[i].item.Get()) != nullptr)
                    Fail(item, "items", fmt::format("items[{}].item", i), "a bundle may not hold a bundle");
        }
    }

    void CheckPurchases() {
        std::map<std::string, std::string> slotOwners;  // cooldown name -> purchase guid
        for (const PurchaseData* purchase : _content.All<PurchaseData>()) {
            if (purchase->IsCurrency() && purchase->PriceItemAmount() <= 0)
                Fail(purchase, "purchases", "priceItemAmount", "a currency price must be above 0");
            const auto& rewards = purchase->RewardsData();
            // The index goes into the path, so each offending reward of a purchase gets its own
            // error.
            for (std::size_t i = 0; i < rewards.size(); ++i)
                if (!rewards[i].ShowEquipment() && rewards[i].EquipmentRarity() != RarityType::COMMON)
                    Fail(purchase, "purchases", fmt::format("rewards[{}].equipmentRarity", i),
                         "only equipment rewards may have a rarity other than COMMON");
            // Purchases without a cooldown use no countdown names and cannot clash.
            if (!purchase->HasCooldown())
                continue;
            for (int slot = 0; slot < purchase->AvailableAmount(); ++slot) {
                // The first slot uses the bare guid and later ones a suffix: a purchase "p" with 3
                // available takes p, p_1 and p_2, and so clashes with a purchase whose guid is
                // p_1.
                const std::string name =
                    slot == 0 ? purchase->Guid() : fmt::format("{}_{}", purchase->Guid(), slot);
                // emplace keeps the existing entry on a clash, so the error lands on the later
                // purchase and names the earlier one as owner.
                const auto [owner, added] = slotOwners.emplace(name, purchase->Guid());
                if (!added)
                    Fail(purchase, "purchases", "cooldownTime",
                         fmt::format("cooldown name {} is also a slot of {}", name, owner->second));
            }
        }
    }

    // Moves the list out, so it is called once, after the checks.
    std::vector<ContentError> Errors() { return std::move(_errors); }

  private:
    const ContentDatabase& _content;
    std::vector<ContentError> _errors;
};

}  // namespace

std::vector<ContentError> CheckEconomyRules(const ContentDatabase& content) {
    Rules rules(content);
    rules.CheckEnergy();
    rules.CheckBundles();
    rules.CheckPurchases();
    return rules.Errors();
}

}  // namespace quorvane
