/*
 * Keeps a shop slot's buttons and texts in step with the keys held, the guarantee counters and the
 * skip-it state. OnCreated fills in what depends on the chest alone and hands the chest to the
 * spend-all button. OnEnabled subscribes to the changing sources and then runs each refresh once,
 * and OnDisabled drops the subscriptions. The spend-all button has its own listener for the key
 * amount, so it redraws its count while the slot decides whether it is shown at all.
 */
#include "ui/shop/ui_chest_slot.h"

#include "core/formats/text_colors.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/items/purchase_data.h"
#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/shop/chest_key_purchase_service.h"
#include "meta/shop/chest_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/ui_purchase_button.h"

#include <fmt/format.h>

#include <cctype>

namespace quorvane {
namespace {

// The key of a chest is whatever item its primary single purchase is priced in. The result is null
// when the chest has no such purchase or the purchase has no price item, and callers count null as
// zero keys.
InventoryItem* KeyItemOf(InventorySystem& inventory, const ChestData& chest) {
    const PurchaseData* keyPurchase = chest.PrimaryOnePurchase();
    const InventoryItemData* key = keyPurchase != nullptr ? keyPurchase->PriceItemData() : nullptr;
    return key != nullptr ? inventory.GetItem(key->Guid()) : nullptr;
}

void Show(UIPurchaseButton* button, bool shown) {
    if (button != nullptr)
        button->GetNode().SetActive(shown);
}

}  // namespace

// --- Spend all keys ----------------------------------------------------------------------------------

std::string UISpendAllKeysButton::LabelText(int keys) {
    return fmt::format("Draw {}", keys);
}

// Only the held count turns red, and only when it is zero or less: 3 keys give "3/1", none gives a
// red "0" followed by "/1".
std::string UISpendAllKeysButton::PriceText(int keys) {
    const std::string held = std::to_string(keys);
    return fmt::format("{}/{}", keys <= 0 ? ToRedColor(held) : held, COST_PER_CHEST);
}

void UISpendAllKeysButton::Initialize(const ChestData& chest) {
    _chest = &chest;
    _keyPurchase = chest.PrimaryOnePurchase();
    const InventoryItemData* key = _keyPurchase != nullptr ? _keyPurchase->PriceItemData() : nullptr;
    if (_parts.icon != nullptr && key != nullptr)
        _parts.icon->SetSprite(key->Icon().name);
    // The listener on the previous key goes before _keyItem is replaced, so a second Initialize
    // with another chest leaves no subscription to the old key.
    _keyChanged.Disconnect();
    _keyItem = key != nullptr ? _inventory.GetItem(key->Guid()) : nullptr;
    // On an inactive node the subscription is left to OnEnabled.
    if (GetNode().IsActiveInHierarchy())
        ListenToKey();
    Refresh();
}

// Both Initialize and OnEnabled come here, so the old connection is dropped first and one amount
// change causes one refresh.
void UISpendAllKeysButton::ListenToKey() {
    _keyChanged.Disconnect();
    if (_keyItem != nullptr)
        _keyChanged = _keyItem->OnAmountChanged.Connect([this](InventoryItem&) { Refresh(); });
}

void UISpendAllKeysButton::OnEnabled() {
    _clicked = _parts.button.OnClick().Connect([this] { Click(); });
    ListenToKey();
    // Amount changes are not heard while disabled, so the texts are brought up to date here.
    Refresh();
}

void UISpendAllKeysButton::OnDisabled() {
    _clicked.Disconnect();
    _keyChanged.Disconnect();
}

// Without a key item this reads "Draw 0" with a red zero, and the button is not actionable.
void UISpendAllKeysButton::Refresh() {
    const int keys = _keyItem != nullptr ? _keyItem->Amount() : 0;
    _parts.button.SetActionable(keys > 0);
    _parts.label.SetText(LabelText(keys));
    _parts.priceText.SetText(PriceText(keys));
}

void UISpendAllKeysButton::Click() {
    // Covers a click before Initialize and a chest that has no key purchase.
    if (_chest == nullptr || _keyPurchase == nullptr)
        return;
    // Blocks further presses for as long as the service call runs.
    _parts.button.SetInteractable(false);
    _service.OpenChestsWithAllKeys(*_chest, *_keyPurchase);
    _parts.button.SetInteractable(true);
}

// --- The slot ----------------------------------------------------------------------------------------

UIChestSlot::UIChestSlot(Parts parts, Systems systems, const ChestData& chest)
    : _parts(std::move(parts)),
      _systems(systems),
      _chest(chest),
      _layers(chest.GetGuaranteeLayers()),
      _chestItem(systems.chests.GetChestItem(chest)),
      _keyItem(KeyItemOf(systems.inventory, chest)) {}

// A rarity missing from the config still gets a label, its plain enum name without a colour tag.
std::string UIChestSlot::RarityLabel(const RarityConfig& rarities, RarityType rarity) {
    const RarityData* data = rarities.GetRarityData(rarity);
    if (data == nullptr)
        return std::string(ToString(rarity));
    // Alpha is forced to 1 so that the label is opaque whatever the configured colour holds. The
    // first character is cut because the format string below supplies the "#" itself.
    std::string hex = data->GetColor().WithAlpha(1).ToHex().substr(1);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return fmt::format("<color=#{}>{}</color>", hex, data->Title());
}

// Cohort A switches between singular and plural: 1 gives "in 1 draw", 3 gives "in 3 draws".
std::string UIChestSlot::GuaranteeText(bool isCohortA, const std::string& rarityLabel, int opensLeft) {
    if (isCohortA)
        return fmt::format("Guaranteed {} in {} {}", rarityLabel, opensLeft,
                           opensLeft == 1 ? "draw" : "draws");
    return fmt::format("{} times until new {} item", opensLeft, rarityLabel);
}

void UIChestSlot::OnCreated() {
    _parts.title.SetText(_chest.Title());
    _parts.chestImage.SetSprite(_chest.ClosedIcon().name);
    _parts.spendAllKeysButton.Initialize(_chest);
    if (_parts.secondaryButton != nullptr && _chest.SecondaryPurchase() != nullptr)
        _parts.secondaryButton->Initialize(*_chest.SecondaryPurchase());
    // The single-draw button is set up only when the layout asks for it and the chest sells it.
    // Otherwise it is hidden here, and without the layout flag RefreshPurchaseButtons never
    // touches it again.
    if (_parts.primaryOneButton != nullptr) {
        if (_parts.showSingleDrawForKeysAndGems && _chest.PrimaryOnePurchase() != nullptr)
            _parts.primaryOneButton->Initialize(*_chest.PrimaryOnePurchase());
        else
            Show(_parts.primaryOneButton, false);
    }
    if (_parts.secondaryMultipleButton != nullptr) {
        if (_chest.SecondaryMultiplePurchase() != nullptr)
            _parts.secondaryMultipleButton->Initialize(*_chest.SecondaryMultiplePurchase());
        else
            Show(_parts.secondaryMultipleButton, false);
    }
    if (_parts.adsButton != nullptr) {
        Show(_parts.adsButton, _chest.AdsPurchase() != nullptr);
        if (_chest.AdsPurchase() != nullptr)
            _parts.adsButton->Initialize(*_chest.AdsPurchase());
    }
    RefreshGuaranteeTexts();
}

void UIChestSlot::OnEnabled() {
    const ChestData* chest = &_chest;
    _connections += _parts.infoButton.OnClick().Connect(
        [this, chest] { _systems.navigation.OpenChestInfoPopup(*chest); });
    // Two events can move the guarantee lines: a claim of this chest, and the unlock of a card,
    // since outside cohort A the lines count opens until a new item.
    _connections += _chestItem.OnClaimCounterChanged.Connect([this] { RefreshGuaranteeTexts(); });
    _connections += _systems.unitCards.OnCollectibleItemUnlocked.Connect(
        [this](UnitCardItem&) { RefreshGuaranteeTexts(); });
    if (_keyItem != nullptr)
        _connections +=
            _keyItem->OnAmountChanged.Connect([this](InventoryItem&) { RefreshPurchaseButtons(); });
    _connections += _systems.skipIts.OnAmountChanged.Connect([this] { RefreshPurchaseMarks(); });
    // Runs after connecting to catch up with whatever changed while the slot was disabled. The ads
    // amount has no event of its own here, so this is the only place that refreshes it.
    RefreshGuaranteeTexts();
    RefreshPurchaseButtons();
    RefreshPurchaseMarks();
    RefreshAdsAmount();
}

void UIChestSlot::OnDisabled() {
    _connections.Clear();
}

// The spend-all button and the single purchase button take turns: with 2 keys only the former
// shows, with 0 only the latter. The layout flag picks which button plays the single role.
void UIChestSlot::RefreshPurchaseButtons() {
    const int keys = _keyItem != nullptr ? _keyItem->Amount() : 0;
    _parts.spendAllKeysButton.GetNode().SetActive(keys > 0);
    UIPurchaseButton* single =
        _parts.showSingleDrawForKeysAndGems ? _parts.primaryOneButton : _parts.secondaryButton;
    Show(single, keys <= 0);
}

// Exactly one of the two marks is active when both exist.
void UIChestSlot::RefreshPurchaseMarks() {
    const bool skipIt = _systems.skipIts.IsAvailable();
    if (_parts.skipItImage != nullptr)
        _parts.skipItImage->SetActive(skipIt);
    if (_parts.adsImage != nullptr)
        _parts.adsImage->SetActive(!skipIt);
}

// The amount exists only in cohort A, and a value of 1 is not worth a label: 3 shows "x3", while 1
// or no value hides the text.
void UIChestSlot::RefreshAdsAmount() {
    if (_parts.adsAmountText == nullptr)
        return;
    std::optional<int> amount;
    if (_systems.cohort.IsCohortA())
        amount = _systems.cohortConfig.TryGetAdsCardPackAmount(_chest);
    const bool shown = amount.has_value() && *amount > 1;
    _parts.adsAmountText->GetNode().SetActive(shown);
    if (shown)
        _parts.adsAmountText->SetText(fmt::format("x{}", *amount));
}

// Text i is paired with layer i. With three texts and two layers the third text is hidden; layers
// beyond the last text get no line.
void UIChestSlot::RefreshGuaranteeTexts() {
    const bool isCohortA = _systems.cohort.IsCohortA();
    for (std::size_t i = 0; i < _parts.guaranteeTexts.size(); ++i) {
        Text* text = _parts.guaranteeTexts[i];
        if (text == nullptr)
            continue;
        if (i >= _layers.size()) {
            text->GetNode().SetActive(false);
            continue;
        }
        const RarityType rarity = _layers[i].rarity;
        // Cohort A counts down to any item of the rarity, the others to one that is new. An empty
        // result hides the line.
        const std::optional<int> left =
            isCohortA ? _systems.chests.TryGetOpensUntilGuaranteedRarity(_chest, rarity)
                      : _systems.chests.TryGetOpensUntilGuaranteedNewItem(_chest, rarity);
        text->GetNode().SetActive(left.has_value());
        if (left)
            text->SetText(GuaranteeText(isCohortA, RarityLabel(_systems.rarities, rarity), *left));
    }
}

}  // namespace quorvane
