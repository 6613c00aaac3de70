/*
 * Builds one grid element per talent and keeps the draw button, its prices and its mark in step
 * with what the player can pay. A tap runs Draw, which checks payment and hands over to the talent
 * collection; the result comes back through OnTalentDrawCompleted, where the prices are painted
 * again and the draw popup is opened. Elements and their click connections are made once in
 * OnCreated, while the other subscriptions last from OnEnabled to OnDisabled. The element map is
 * keyed by the address of each TalentRuntime, so the talents must stay where they are in memory
 * while the panel lives.
 */
#include "ui/talents/ui_talent_collection_panel.h"

#include "core/analytics/vantor_analytics_events.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_system.h"
#include "meta/talents/talent_can_draw_tracker.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_collection_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/rewards/ui_not_enough_coins_popup.h"
#include "ui/talents/ui_talent_upgrade_element.h"

#include <string>

namespace quorvane {

UITalentUpgradeElement* UITalentCollectionPanel::GetElement(const TalentRuntime& talent) const {
    const auto found = _elements.find(&talent);
    return found != _elements.end() ? found->second : nullptr;
}

void UITalentCollectionPanel::OnCreated() {
    for (const TalentRuntime& talent : _systems.talents.Talents()) {
        UITalentUpgradeElement& element = _parts.createElement(_parts.grid);
        element.Setup(talent);
        // Kept apart from _connections, which OnDisabled clears: elements are made once, so their
        // clicks would stay dead after the panel is enabled again.
        _elementClicks += element.OnTalentButtonClicked.Connect([this](const TalentRuntime& clicked) {
            if (_systems.navigation != nullptr)
                _systems.navigation->OpenTalentInfoPopup(clicked);
        });
        _elements[&talent] = &element;
    }
    OnTalentElementsCreated();
}

void UITalentCollectionPanel::OnEnabled() {
    if (_systems.analytics != nullptr)
        _systems.analytics->TrackMonetisationImpression(kPlacement);
    _connections += _parts.drawButton.OnClick().Connect([this] { Draw(); });
    _connections += _systems.talents.OnTalentDrawCompleted.Connect(
        [this](const TalentRuntime& talent) { OnDrawCompleted(talent); });
    _connections += _systems.canDraw.OnCanDrawStatusChanged.Connect([this] { RefreshPurchase(); });
    if (_systems.navigation != nullptr && _systems.navigation->MenuHeader() != nullptr)
        _systems.navigation->MenuHeader()->ShowTalentDraws(true);
    const TalentPriceSettings& prices = _systems.talents.Config().PriceSettings();
    if (const InventoryItemData* primary = prices.CurrencyItemData())
        _parts.primaryIcon.SetSprite(primary->Icon().name);
    if (const InventoryItemData* secondary = prices.SecondaryCurrencyItemData())
        _parts.secondaryIcon.SetSprite(secondary->Icon().name);
    // Nothing is heard while the panel is disabled, so prices and elements are read afresh on each
    // enable.
    RefreshPurchase();
    for (const auto& [talent, element] : _elements)
        element->Refresh();
}

void UITalentCollectionPanel::OnDisabled() {
    _connections.Clear();
    if (_systems.navigation != nullptr && _systems.navigation->MenuHeader() != nullptr)
        _systems.navigation->MenuHeader()->ShowTalentDraws(false);
}

// An empty std::function throws when called, so an unset lookup gives null instead; callers must
// handle null either way.
UINotEnoughCoinsPopup* UITalentCollectionPanel::NotEnoughCoins() const {
    return _systems.notEnoughCoins ? _systems.notEnoughCoins() : nullptr;
}

void UITalentCollectionPanel::RefreshPurchase() {
    const PriceData primary = _systems.talents.GetCurrentPrice();
    const PriceData secondary = _systems.talents.GetCurrentSecondaryPrice();
    // Each price is judged alone: holding 80 against a price of 100 paints "100" in the
    // unavailable colour even when the other price is covered.
    const auto paint = [this](Text& text, const PriceData& price) {
        text.SetText(std::to_string(price.amount));
        text.SetColor(_systems.inventory.HasEnoughItems(price) ? _parts.availableColor
                                                               : _parts.unavailableColor);
    };
    paint(_parts.primaryAmount, primary);
    paint(_parts.secondaryAmount, secondary);
    _parts.drawButton.GetNode().SetActive(_systems.talents.HasAvailableTalent());
    const bool canDraw = _systems.canDraw.CanDrawTalent();
    UINotEnoughCoinsPopup* coins = NotEnoughCoins();
    // Keeps the button live when the popup can cover the shortfall, so that the tap reaches Draw
    // and its offer; the mark follows canDraw alone.
    const bool onlyCoinsShort = coins != nullptr && coins->CanOpen(_systems.talents.GetCurrentPrices());
    _parts.drawButton.SetActionable(canDraw || onlyCoinsShort);
    _parts.alert.SetActive(canDraw);
}

// Only a draw the inventory pays reaches the collection: the not-enough-coins popup answers a draw short
// of coins alone, and nothing else is drawn on credit.
void UITalentCollectionPanel::Draw() {
    if (_systems.analytics != nullptr)
        _systems.analytics->TrackMonetisationClick(kPlacement, "coin");
    const Price prices = _systems.talents.GetCurrentPrices();
    if (UINotEnoughCoinsPopup* coins = NotEnoughCoins()) {
        RectTransform* target = _parts.primaryIcon.GetNode().GetComponent<RectTransform>();
        if (coins->TryOpen(prices, kPlacement, target))
            return;
    }
    if (!_systems.inventory.HasEnoughItems(prices))
        return;
    // Nothing is repainted here: OnDrawCompleted does that once the collection reports the drawn
    // talent.
    _systems.talents.Draw();
}

void UITalentCollectionPanel::OnDrawCompleted(const TalentRuntime& talent) {
    RefreshPurchase();
    UITalentUpgradeElement* element = GetElement(talent);
    if (element == nullptr)
        return;
    const glm::vec2 target = element->GetNode().GetComponent<RectTransform>()->CanvasPosition();
    // The cell keeps its old look until the flight lands, so the grid does not give the result
    // away early; without navigation there is no flight to wait for.
    if (_systems.navigation != nullptr)
        _systems.navigation->OpenTalentDrawPopupImmediate(talent, target, [element] {
            element->Refresh();
            element->PlayPop();
        });
    else
        element->Refresh();
    OnTalentDrawStarted();
}

void UITalentCollectionAlert::OnEnabled() {
    _changed = _canDraw.OnCanDrawStatusChanged.Connect([this] { _mark.SetActive(_canDraw.CanDrawTalent()); });
    // The event reports only later changes, so the present status is painted by hand.
    _mark.SetActive(_canDraw.CanDrawTalent());
}

}  // namespace quorvane
