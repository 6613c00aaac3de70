#pragma once
// A chest or card pack in the shop: its title and picture, its purchase buttons, the button that spends
// every key held at once, a video button, and a line per guarantee layer telling how many opens are left
// until it. The info button opens the drop rates. Card-pack cohort A reads packs and draws; the others
// read chests and items.

#include "defs/items/chest_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class CardPackVariantProvider;
class ChestItem;
class ChestKeyPurchaseService;
class ChestSystem;
class Image;
class InventoryItem;
class InventorySystem;
class PurchaseData;
class RarityConfig;
class SkipItSystem;
class Text;
class UIButtonClick;
class UIMenuSceneNavigation;
class UIPurchaseButton;
class UnitCardCohortConfig;
class UnitCardSystem;

// Spends every key of the chest at once: "Draw 3", "3/1".
class UISpendAllKeysButton : public Component {
  public:
    static constexpr int COST_PER_CHEST = 1;

    struct Parts {
        UIButtonClick& button;
        Image* icon = nullptr;
        Text& label;
        Text& priceText;
    };
    UISpendAllKeysButton(Parts parts, ChestKeyPurchaseService& service, InventorySystem& inventory)
        : _parts(parts), _service(service), _inventory(inventory) {}

    void Initialize(const ChestData& chest);
    void OnEnabled() override;
    void OnDisabled() override;

    static std::string LabelText(int keys);
    static std::string PriceText(int keys);

  private:
    void Refresh();
    void Click();
    void ListenToKey();

    Parts _parts;
    ChestKeyPurchaseService& _service;
    InventorySystem& _inventory;
    const ChestData* _chest = nullptr;
    const PurchaseData* _keyPurchase = nullptr;
    InventoryItem* _keyItem = nullptr;
    Connection _clicked, _keyChanged;
};

class UIChestSlot : public Component {
  public:
    struct Parts {
        UIButtonClick& infoButton;
        UISpendAllKeysButton& spendAllKeysButton;
        UIPurchaseButton* primaryOneButton = nullptr;
        UIPurchaseButton* secondaryButton = nullptr;
        UIPurchaseButton* secondaryMultipleButton = nullptr;
        UIPurchaseButton* adsButton = nullptr;
        Text& title;
        std::vector<Text*> guaranteeTexts;  // text i belongs to guarantee layer i
        Image& chestImage;
        Node* adsImage = nullptr;
        Node* skipItImage = nullptr;
        Text* adsAmountText = nullptr;
        bool showSingleDrawForKeysAndGems = false;
    };
    struct Systems {
        ChestSystem& chests;
        UnitCardSystem& unitCards;
        UIMenuSceneNavigation& navigation;
        InventorySystem& inventory;
        const RarityConfig& rarities;
        SkipItSystem& skipIts;
        const CardPackVariantProvider& cohort;
        const UnitCardCohortConfig& cohortConfig;
    };
    UIChestSlot(Parts parts, Systems systems, const ChestData& chest);

    const ChestData& Chest() const { return _chest; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // "Guaranteed <color=#a95cf5>Epic</color> in 3 draws" (cohort A) or "3 times until new ... item".
    static std::string GuaranteeText(bool isCohortA, const std::string& rarityLabel, int opensLeft);
    static std::string RarityLabel(const RarityConfig& rarities, RarityType rarity);

  private:
    void RefreshGuaranteeTexts();
    void RefreshPurchaseButtons();
    void RefreshPurchaseMarks();
    void RefreshAdsAmount();

    Parts _parts;
    Systems _systems;
    const ChestData& _chest;
    std::vector<ChestGuaranteeLayer> _layers;
    ChestItem& _chestItem;
    InventoryItem* _keyItem = nullptr;
    Connections _connections;
};

}  // namespace quorvane
