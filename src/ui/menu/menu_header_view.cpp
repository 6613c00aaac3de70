/*
 * Builds the menu's top strip and attaches the components that keep its counters current.
 * BuildMenuHeader comes first: it makes the row with the energy, gems and coins counters and
 * returns the nodes that the other functions extend. The token and talent groups are added to that
 * same row, found as the parent of the energy counter, and are handed hidden to the header view.
 * The energy view and the shop button are then attached to counters already built. Children are
 * found by name throughout, so a renamed child breaks the lookups here.
 */
#include "defs/items/inventory_item_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "ui/energy/ui_energy_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/rewards/ui_inventory_amount_element.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/shop/ui_navigate_shop_button.h"

#include <algorithm>

namespace quorvane {
namespace {

// The bar needs a child named "Icon" that carries an Image, for both lookups are dereferenced
// directly.
Image& IconOf(kit::BarParts& bar) {
    return *bar.rect.GetNode().Find("Icon")->GetComponent<Image>();
}

}  // namespace

MenuHeaderParts BuildMenuHeader(Node& parent, const Theme& theme, InventorySystem& inventory,
                                UIRewardFloating& floating, const std::string& gemsGuid,
                                const std::string& coinsGuid) {
    RectTransform& header = AddRectChild(parent, "UIMenuHeader");
    header.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 150}).SetAnchoredPosition({0, 0});
    Image& strip = kit::AddPanel(header.GetNode(), "Background", "ui/bar-strip");
    RectOf(strip).Stretch();
    CanvasGroup& group = header.GetNode().AddComponent<CanvasGroup>();
    Node& row = AddRectChild(header.GetNode(), "Resources")
                    .SetAnchors({0, 1}, {1, 1})
                    .SetPivot({0.5f, 1})
                    .SetSizeDelta({-40, 130})
                    .SetAnchoredPosition({0, -4})
                    .GetNode();
    kit::AddAvatar(row, theme);

    // Energy reads "amount/maximum", so its bar is the widest; the time to the next unit hangs below it.
    kit::BarParts energy = kit::AddCounter(row, "Energy", theme, "icons/energy", "", 170, 250);
    // Well and text on one node, because the energy view hides the text's node while energy is full.
    RectTransform& timer = AddRectChild(energy.rect.GetNode(), "RecoveryTime");
    // Pivoted at its top edge and anchored to the counter's bottom, the well hangs downwards; the
    // offset of 6 lets it overlap the bar a little.
    timer.SetAnchor({0.5f, 0}).SetPivot({0.5f, 1}).SetSizeDelta({150, 50}).SetAnchoredPosition({0, 6});
    timer.GetNode().AddComponent<Image>("ui/well", ImageType::Sliced).SetRaycastTarget(false);
    timer.GetNode().AddComponent<Text>("", theme.Display(28)).SetRaycastTarget(false);

    UIMenuHeader::Parts parts{header, group, {&strip}, {&energy.value}};
    parts.energyContainer = &energy.rect.GetNode();
    struct Counter {
        const char* name;
        const char* icon;
        // Refers to the caller's string, so an entry must not be kept beyond this call.
        const std::string& item;
        float x;
    };
    // No Add buttons beside gems and coins, for there is no room beside the settings on narrow screens:
    // the coins counter itself opens the shop, and a small plus on its coin says so.
    for (const Counter& counter :
         {Counter{"Gems", "icons/gem", gemsGuid, 500}, Counter{"Coins", "icons/coin", coinsGuid, 735}}) {
        kit::BarParts bar = kit::AddCounter(row, counter.name, theme, counter.icon, "", counter.x, 190);
        bar.rect.GetNode().Find("Add")->SetActive(false);
        RectOf(bar.value).Stretch(56, 0, 16, 0);
        // An item unknown to the inventory is only logged: its counter still stands and takes
        // flying rewards, but no element updates its amount.
        if (const InventoryItem* held = inventory.GetItem(counter.item))
            bar.rect.GetNode().AddComponent<UIInventoryAmountElement>(inventory, *held->InventoryItemData(),
                                                                      bar.rect, IconOf(bar), bar.value);
        else
            log::Error("[UIMenuHeader] The catalogue has no {} to count", counter.item);
        bar.rect.GetNode().AddComponent<UIFloatingRewardTarget>(floating, counter.item, bar.rect);
        parts.resourcesTexts.push_back(&bar.value);
    }

    kit::ButtonParts settings = kit::AddButton(row, "SettingsButton", theme, Ramp::Blue, {96, 96});
    settings.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-6, 0});
    RectOf(kit::AddPicture(settings.face.GetNode(), "Gear", "icons/gear"))
        .Place({0.5f, 0.5f}, {0, 2}, {70, 70});
    UIButtonClick& settingsButton = settings.rect.GetNode().AddComponent<UIButtonClick>(settings.button);
    // The parts are moved away here, so every text for the list has to be pushed before this line;
    // later counters use AddResourcesText instead.
    UIMenuHeader& view = header.GetNode().AddComponent<UIMenuHeader>(std::move(parts));
    // The last member lists the items that already have a counter, which AddTalentCurrencies reads
    // to avoid showing one twice.
    return {view, settingsButton, energy.rect.GetNode(), *row.Find("Coins"), {gemsGuid, coinsGuid}};
}

namespace {

// Where the energy counter stands, which the pages' own groups take when it is hidden, and the room up to
// the gems.
constexpr float kGroupLeft = 170;
constexpr float kGroupWidth = 250;
// From 170 the room ends at 490, just short of the gems at 500.
constexpr float kGroupRoom = 320;

// A counter of a held item in the energy counter's row, which follows the item and takes its flying
// rewards; it has no Add button, for the page that shows it sells the item itself.
void AddItemCounter(UIMenuHeader& header, Node& parent, const char* name, const Theme& theme,
                    InventorySystem& inventory, const InventoryItemData& item, UIRewardFloating& floating,
                    float x, float width) {
    // The picture comes from the item's own data, so a new item needs no change here.
    kit::BarParts bar = kit::AddCounter(parent, name, theme, item.Icon().name, "", x, width);
    bar.rect.GetNode().Find("Add")->SetActive(false);
    RectOf(bar.value).Stretch(56, 0, 16, 0);
    bar.rect.GetNode().AddComponent<UIInventoryAmountElement>(inventory, item, bar.rect, IconOf(bar),
                                                              bar.value);
    bar.rect.GetNode().AddComponent<UIFloatingRewardTarget>(floating, item.Guid(), bar.rect);
    // The header view already exists by now, so the text is registered with it directly rather
    // than through its parts.
    header.AddResourcesText(bar.value);
}

}  // namespace

void AddSkipItsCounter(const MenuHeaderParts& header, const Theme& theme, InventorySystem& inventory,
                       const InventoryItemData* skipIt, UIRewardFloating& floating) {
    // Without the item no counter is made and the header gets no container for it.
    if (skipIt == nullptr)
        return;
    Node& row = *header.energyCounter.Parent();
    AddItemCounter(header.header, row, "SkipIts", theme, inventory, *skipIt, floating, kGroupLeft,
                   kGroupWidth);
    Node& group = *row.Find("SkipIts");
    // Starts hidden, since it occupies the same place as the energy counter.
    group.SetActive(false);
    header.header.SetSkipItsContainer(&group);
}

void AddTalentCurrencies(const MenuHeaderParts& header, const Theme& theme, InventorySystem& inventory,
                         const std::vector<const InventoryItemData*>& currencies,
                         UIRewardFloating& floating) {
    Node& row = *header.energyCounter.Parent();
    // Stretched over the whole row, so the counters inside it use the same horizontal positions as
    // those placed directly in the row.
    Node& group = AddRectChild(row, "TalentCurrencies").Stretch().GetNode();
    std::vector<const InventoryItemData*> missing;
    for (const InventoryItemData* currency : currencies)
        if (currency != nullptr &&
            std::ranges::find(header.countedItems, currency->Guid()) == header.countedItems.end())
            missing.push_back(currency);
    // Side by side in the energy counter's room, which ends where the gems begin.
    const float gap = 16;
    // At least one, so that an empty list does not divide by zero.
    const float count = static_cast<float>(std::max<std::size_t>(missing.size(), 1));
    const float width = (kGroupRoom - gap * (count - 1)) / count;
    // Two currencies get (320 - 16) / 2 = 152 each, at 170 and 338, and the second ends at 490. A
    // single one would get 320 and is capped at 250. Three get 96 each, at 170, 282 and 394.
    for (std::size_t i = 0; i < missing.size(); ++i)
        AddItemCounter(header.header, group, missing[i]->Guid().c_str(), theme, inventory, *missing[i],
                       floating, kGroupLeft + static_cast<float>(i) * (width + gap),
                       std::min(width, kGroupWidth));
    group.SetActive(false);
    // An empty group is registered as well, so the header has a container even when no currency
    // needed a counter.
    header.header.SetTalentResourceContainer(&group);
}

// Expects the counter made by BuildMenuHeader: besides the usual children it must have
// "RecoveryTime", which only the energy counter is given. The click component wraps the Button
// already on "Add", which stays visible here, unlike on the other counters.
UIEnergyView& AddEnergyView(Node& energyCounter, EnergySystem& energy, UIRewardFloating& floating,
                            UIMenuSceneNavigation& navigation) {
    Node& add = *energyCounter.Find("Add");
    UIButtonClick& purchase = add.AddComponent<UIButtonClick>(*add.GetComponent<Button>());
    UIEnergyView::Parts parts{*energyCounter.Find("Icon")->GetComponent<Image>(),
                              *energyCounter.Find("Value")->GetComponent<Text>(),
                              *energyCounter.Find("RecoveryTime")->GetComponent<Text>(), purchase,
                              *energyCounter.GetComponent<RectTransform>()};
    return energyCounter.AddComponent<UIEnergyView>(parts, energy, &floating, &navigation);
}

// Turns the whole coins counter into a way to the shop. The plus is only a sign, and its node goes
// to the navigation component along with the button.
UINavigateShopButton& AddCoinsShopButton(Node& coinsCounter, const Theme& theme, RectTransform* target,
                                         FeatureItem* shopFeature, UIMenuSceneNavigation& navigation,
                                         VantorAnalyticsEvents& analytics) {
    RectTransform& plus = AddRectChild(coinsCounter, "Plus");
    plus.SetAnchor({0, 0.5f}).SetPivot({0.5f, 0.5f}).SetSizeDelta({44, 44}).SetAnchoredPosition({34, -24});
    // The sign takes no presses itself, leaving them to the larger tap area.
    plus.GetNode()
        .AddComponent<Image>(theme.ButtonSprite(Ramp::Green), ImageType::Sliced)
        .SetRaycastTarget(false);
    RectOf(kit::AddPicture(plus.GetNode(), "Mark", "icons/plus")).Place({0.5f, 0.55f}, {0, 0}, {30, 30});
    // As tall as a finger needs, over the whole counter.
    Node& tap = AddRectChild(coinsCounter, "ShopButton").Stretch(-10, -22, -10, -22).GetNode();
    // The clear image draws nothing visible but gives the button a surface that pointers can hit.
    tap.AddComponent<Image>().SetColor(Color::Clear());
    UIButtonClick& click = tap.AddComponent<UIButtonClick>(tap.AddComponent<Button>());
    return coinsCounter.AddComponent<UINavigateShopButton>(click, target, shopFeature, &plus.GetNode(),
                                                           navigation, analytics);
}

}  // namespace quorvane
