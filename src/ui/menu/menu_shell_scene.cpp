/*
 * Builds a runnable menu scene from the menu's own widgets and sample data: an inventory with
 * fixed amounts, two cards, a simple chest reveal and analytics that go to the log.
 * BuildMenuShellScene makes the node tree, and its helpers return the components that later steps
 * need, some of them through pointer parameters. Order matters there, because components take one
 * another by reference when they are constructed. UIMenuShellDemo comes last, receives the
 * finished pieces and connects the buttons in Start. Claimed gifts and spent keys change the
 * shared DemoInventory, which the header's counters follow.
 */
#include "ui/menu/menu_shell_scene.h"

#include "core/formats/number_format.h"
#include "core/settings/setting_service.h"
#include "core/sound/sound_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/items_kinds.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/content/content_database.h"
#include "engine/content/content_root.h"
#include "engine/content/kind_registry.h"
#include "engine/content/record_binding.h"
#include "engine/di/container.h"
#include "engine/gfx/camera.h"
#include "engine/loop/scene_services.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/chest_opening.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/economy_kinds.h"
#include "meta/economy/inventory_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/ads/fake_ads_sdk.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_navigation_button.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/menu/ui_notification.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_inventory_amount_element.h"
#include "ui/rewards/ui_reward_chest.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/rewards/ui_unit_card_reward_element.h"
#include "ui/settings/ui_settings_button.h"
#include "ui/settings/ui_settings_popup.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Dereferences without a check, so the component's node must already have a RectTransform, as
// nodes made by AddRectChild do.
RectTransform& RectOf(Component& component) {
    return *component.GetNode().GetComponent<RectTransform>();
}

// The player's holdings over the shipped catalogue, with amounts of the scene's own, so that counters,
// flights and chests have something to show and no save is touched. The scene reads the economy's
// content itself.
class DemoInventory : public Component {
  public:
    // The kinds are registered before Load, which needs them to read the records, and the
    // catalogue is loaded before amounts are set on its items. Without a catalogue the inventory
    // stays empty and the scene still runs: the header's counters go without an amount element and
    // the chest button answers with a toast.
    explicit DemoInventory(const ContentRoot& root) : _content(_kinds) {
        RegisterItemsKinds(_kinds);
        RegisterEconomyKinds(_kinds);
        _content.Load(root.path);
        const std::vector<const InventoryCollection*> catalogues = _content.All<InventoryCollection>();
        if (catalogues.empty()) {
            log::Error("[MenuShellScene] The content has no inventory catalogue");
            return;
        }
        // If the content holds several catalogues, the first one is used and the others are
        // ignored.
        inventory.Load(*catalogues.front(), {});
        inventory.SetAmount("item.energy", 25);
        inventory.SetAmount("item.gems", 340);
        inventory.SetAmount("item.coins", 12400);
        inventory.SetAmount("item.key", 3);
    }

    template <class T>
    const T* Find(std::string_view guid) const {
        // The record belongs to this component's content, so the pointer must not be kept longer
        // than the component. OpenChest checks it for null.
        return _content.Find<T>(guid);
    }

    InventorySystem inventory;

  private:
    // Declared before _content, because members are constructed in this order and _content is
    // given it.
    KindRegistry _kinds;
    ContentDatabase _content;
};

// Reports the scene's economy transactions to the log.
class DemoAnalytics : public Component, public EconomyAnalytics {
  public:
    // An event with nothing received is logged as 0. The other overloads log the number of entries
    // and not their sum: 250 coins and 20 gems count as 2.
    void TrackEconomy(const EconomyEvent& event) override { Log(event, 0); }
    void TrackEconomy(const EconomyEvent& event, const Rewards& received) override {
        Log(event, received.size());
    }
    void TrackEconomy(const EconomyEvent& event, const Price& received) override {
        Log(event, received.size());
    }
    std::string CurrentLocation() const override { return "home"; }

  private:
    static void Log(const EconomyEvent& event, std::size_t received) {
        log::Info("[MenuShellScene] {} at {}: {} received", event.TransactionName, event.Placement, received);
    }
};

// Cards of the scene's own, read as content reads them, until the card collection ships the game's: the
// chest draws them in turn, and announces a new one with a toast in place of its unlock screen.
class DemoChestCards : public Component, public ChestCards, public IUnitCardUnlockScreens {
  public:
    // Parses the records from the JSON given here, so the cards do not depend on the content that
    // DemoInventory loads. The archer and the dust name no rarity; the knight is the one card
    // marked RARE.
    explicit DemoChestCards(UINotification& toast) : _toast(toast) {
        ReadContext context("MenuShellScene");
        ReadRecord(R"({"guid": "card.knight", "title": "Knight", "description": "Holds the gate.",
                       "icon": "buildings/barracks", "rarity": "RARE"})",
                   _knight, context);
        ReadRecord(R"({"guid": "card.archer", "title": "Archer", "description": "Shoots over the wall.",
                       "icon": "buildings/archer-tower"})",
                   _archer, context);
        ReadRecord(R"({"guid": "material.rare", "title": "Rare Dust", "description": "Upgrades rare cards.",
                       "icon": "icons/star"})",
                   _dust, context);
    }

    // Ignores which chest is opened and goes by a running count of draws. Draw 0 is one knight
    // marked new; odd draws are one archer, marked new until it is unlocked; even draws from 2 on
    // are three knights, not new. A chest of one card followed by a chest of two thus gives a
    // knight, then an archer and three knights.
    ChestRewardItem OpenChest(const ChestData&) override {
        const std::size_t draw = _draws++;
        if (draw == 0)
            return {&_knight, 1, true};
        if (draw % 2 == 1)
            return {&_archer, 1, !_archerUnlocked};
        return {&_knight, 3, false};
    }
    const InventoryItemData* MaterialOf(const UnitCardItemData&) const override { return &_dust; }
    // Cards are told apart by address, so a copy of the archer would not count. The |= keeps the
    // flag set when another card is unlocked afterwards.
    void UnlockItem(const UnitCardItemData& card) override { _archerUnlocked |= &card == &_archer; }
    void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                std::function<void(const std::string&)> onClosed) override {
        _toast.Show(card.Title() + " joins your cards!");
        // The toast does not wait for a tap, so the callback runs at once; without it the caller
        // would not learn that the announcement is over.
        onClosed(card.Guid());
    }

    // Turns a card record into the values that the reveal draws. The dust's icon and texts go with
    // both cards, in line with MaterialOf, and the flag after the colour can be true for the
    // archer alone.
    ShownCard Shown(const UnitCardItemData& card) const {
        const bool rare = card.Rarity() == RarityType::RARE;
        return ShownCard{card.Title(),
                         card.Description(),
                         card.Icon().name,
                         "ui/card",
                         rare ? Color::Hex("#3d9bff") : Color::Hex("#93a4c8"),
                         &card == &_archer && _archerUnlocked,
                         _dust.Icon().name,
                         _dust.Title(),
                         _dust.Description()};
    }

  private:
    UINotification& _toast;
    UnitCardItemData _knight, _archer;
    UnitCardMaterialItemData _dust;
    std::size_t _draws = 0;
    bool _archerUnlocked = false;
};

// The reveal of a chest, as simple as it can be until the shop brings its own: the chest opens, and the
// cards pop in one after another in a row.
class DemoChestReveal : public Component, public IChestReveal {
  public:
    DemoChestReveal(const Theme& theme, const DemoChestCards& cards, Node& row, Node& closedChest,
                    Node& openChest)
        : _theme(theme), _cards(cards), _row(row), _closedChest(closedChest), _openChest(openChest) {}

    // Makes the popup ready for another chest: the cards of the last opening go, and the closed
    // chest is back in view.
    void ResetView() override {
        // Counts down, so that removing a child cannot shift those still to be visited. The test
        // comes before the decrement, which ends the loop at 0 without wrapping the unsigned
        // index; an empty row is skipped.
        for (std::size_t i = _row.ChildCount(); i-- > 0;)
            _row.Child(i).Destroy();
        _closedChest.SetActive(true);
        _openChest.SetActive(false);
    }

    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override {
        _closedChest.SetActive(false);
        _openChest.SetActive(true);
        const float gap = 250;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An item without a unit card is left out but keeps its slot, since the position and
            // the delay both go by its index in items.
            if (items[i].rewardItem.unitCard == nullptr)
                continue;
            // Centres the cards on the row: one item stands at 0, two at -125 and 125. Three take
            // 710 of the row's 840, while four would need 960 and run past its ends.
            const float x = (static_cast<float>(i) - static_cast<float>(items.size() - 1) / 2) * gap;
            UIUnitCardRewardElement& element = AddCard(x);
            element.SetChestReward(_cards.Shown(*items[i].rewardItem.unitCard), items[i]);
            // Staggers the cards: the first gets a delay of 0.3, the second 0.55 and the third
            // 0.8.
            element.Appear(0.3f + 0.25f * static_cast<float>(i));
        }
    }

  private:
    // Builds a card at x in the row from back to front: outline, frame, icon, amount, the NEW mark
    // and the burst. The icon and the amount are blank at first, and OpenChest fills the card
    // through SetChestReward straight after.
    UIUnitCardRewardElement& AddCard(float x) {
        RectTransform& rect =
            AddRectChild(_row, "UIUnitCardRewardElement").Place({0.5f, 0.5f}, {x, 0}, {210, 280});
        Node& node = rect.GetNode();
        // Negative insets push the outline 8 beyond the card on all sides, so that it shows around
        // the frame drawn over it.
        Image& outline = AddRectChild(node, "Outline")
                             .Stretch(-8, -8, -8, -8)
                             .GetNode()
                             .AddComponent<Image>("ui/card", ImageType::Sliced);
        outline.SetRaycastTarget(false);
        Image& frame = kit::AddPanel(node, "Frame", "ui/card");
        RectOf(frame).Stretch();
        Image& icon = kit::AddPicture(node, "Icon", "");
        RectOf(icon).Place({0.5f, 0.5f}, {0, 24}, {170, 170});
        Text& amount = kit::AddText(node, "Amount", _theme, "", TextRole::Number);
        RectOf(amount).Place({0.5f, 0}, {0, 40}, {180, 60});
        RectTransform& mark = kit::AddPill(node, "NewMark", _theme, "NEW", TextRole::Label);
        mark.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({140, 56}).SetAnchoredPosition({0, 0});
        Node& burst = kit::AddPicture(node, "Burst", "icons/star").GetNode();
        burst.GetComponent<RectTransform>()->Place({1, 1}, {-16, -16}, {70, 70});
        // Starts at zero scale, so that a card is not seen before its turn to appear.
        node.SetLocalScale(0.0f);
        return node.AddComponent<UIUnitCardRewardElement>(
            UIUnitCardRewardElement::Parts{icon, frame, outline, amount, &burst, &mark.GetNode()});
    }

    const Theme& _theme;
    const DemoChestCards& _cards;
    Node& _row;
    Node& _closedChest;
    Node& _openChest;
};

// Owns the scene's event queue and starts the flow one frame after the scene, as the menu's presenters do.
class UIMenuShellDemo : public Component {
  public:
    // References to components that live on other nodes: they must be built before this is filled,
    // and must last as long as the demo uses them.
    struct Parts {
        UIMenuSceneNavigation& navigation;
        UINotification& toast;
        UIButtonClick& play;
        UIButtonClick& claim;
        UIButtonClick& chestButton;
        UIButtonClick& quitButton;
        DemoInventory& inventory;
        UIRewardFloating& floating;
        UIRewardOverlaySpecial& overlay;
        UIRewardChest& chest;
        UIConfirmationPopup& confirmation;
    };

    // Hands the queue to the navigation during construction, ahead of Start, which opens a popup
    // through that navigation. The overlay member is a reference, so its address is that of the
    // overlay itself and not of a field in the parts.
    explicit UIMenuShellDemo(Parts parts) : _parts(parts) {
        _parts.navigation.Inject(_queue, nullptr, nullptr, &_parts.overlay);
    }
    // Greets the player, opens the active card popup and then connects the four buttons. Until
    // this has run, a tap on any of them has no handler from this class.
    void Start() override {
        _parts.toast.Show("Welcome back, commander!");
        _parts.navigation.OpenActiveCardInfoPopup();
        _connections += _parts.play.OnClick().Connect([this] { _parts.toast.Show("Stage 3 is on its way"); });
        _connections += _parts.claim.OnClick().Connect([this] { Claim(); });
        _connections += _parts.chestButton.OnClick().Connect([this] { OpenChest(); });
        // The inner lambda is what quitting leads to; with no battle to leave in this scene, it
        // shows a toast.
        _connections += _parts.quitButton.OnClick().Connect([this] {
            AskToQuitBattle(_parts.confirmation, [this] { _parts.toast.Show("Back to the menu"); });
        });
    }

  private:
    // A free gift: the rewards fly from the button to their counters and are added as they land, then
    // the special overlay celebrates them.
    void Claim() {
        const std::vector<ShownReward> rewards{{"item.coins", "icons/coin", "Coins", 250},
                                               {"item.gems", "icons/gem", "Gems", 20},
                                               {"item.energy", "icons/energy", "Energy", 5}};
        UIRewardFloating& floating = _parts.floating;
        // Set for this claim and cleared right after it, so that these flights start from the gift
        // button and later ones are not tied to it. ClaimReward therefore has to read the source
        // during the call.
        floating.SetSingleSourceContainer(_parts.claim.GetNode().GetComponent<RectTransform>());
        // The amounts are added in the callback and not at the tap, so that a counter changes when
        // its icons land: on the first claim 12400 coins become 12650 at that moment.
        floating.ClaimReward(rewards, [this](const ShownReward& reward) {
            _parts.inventory.inventory.AddAmount(reward.itemGuid, static_cast<int>(reward.amount));
        });
        floating.SetSingleSourceContainer(nullptr);
        // Does not wait for the flights, which is why the scene keeps their layer above the
        // overlay. BuildSpecialOverlay lays out places for one to three rewards, so a longer list
        // would need another layout there.
        _parts.overlay.ShowRewards(rewards);
    }

    // A key opens the wooden chest at once, outside the queue's order; the first holds one card, every
    // later one two.
    void OpenChest() {
        InventorySystem& held = _parts.inventory.inventory;
        const ChestData* chest = _parts.inventory.Find<ChestData>("chest.wood");
        const InventoryItem* keys = held.GetItem("item.key");
        // A missing chest record, a missing key item and an empty stock of keys all end here with
        // the same toast, before anything is taken.
        if (chest == nullptr || keys == nullptr || keys->Amount() <= 0) {
            _parts.toast.Show("No keys left");
            return;
        }
        // Used twice: it is the price removed from the inventory and the price named in the
        // chest's economy event, so the two cannot differ.
        const PriceData key(keys->InventoryItemData(), 1);
        held.RemoveAmount(key);
        // The postfix increment compares the old count, so the first chest gets 1 and later ones
        // 2. A refused tap has already returned and is not counted.
        ChestPurchaseHolder holder{chest, _chestsOpened++ == 0 ? 1 : 2,
                                   EconomyEvent{"chest_key", "home", {key}}};
        _queue.ExecuteImmediate(std::make_shared<OpenHeroChestQueueEvent>(_parts.chest, std::move(holder)));
    }

    Parts _parts;
    EventQueueSystem _queue;
    int _chestsOpened = 0;
    // The handlers capture this, so their connections are kept in the component they call into.
    Connections _connections;
};

// The x is an offset within the resources row; BuildHeader steps it by 260, from 190 for energy to
// 710 for coins.
struct Counter {
    const char* name;
    const char* icon;
    const char* item;
    float x;
};

// Lays out the avatar, the three resource counters and the settings button. The settings click
// goes out through settingsButton and is not connected here, because the holder it needs is made
// after the header.
UIMenuHeader& BuildHeader(Node& canvas, const Theme& theme, DemoInventory& inventory,
                          UIRewardFloating& floating, UIButtonClick*& settingsButton) {
    RectTransform& header = AddRectChild(canvas, "UIMenuHeader");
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

    // The last list is empty for now: the loop adds the counters' texts to it before the parts are
    // moved into the header.
    UIMenuHeader::Parts parts{header, group, {&strip}, {}};
    const Counter counters[] = {{"Energy", "icons/energy", "item.energy", 190},
                                {"Gems", "icons/gem", "item.gems", 450},
                                {"Coins", "icons/coin", "item.coins", 710}};
    std::vector<Node*> groups;
    for (const Counter& counter : counters) {
        kit::BarParts bar = kit::AddCounter(row, counter.name, theme, counter.icon, "", counter.x, 170);
        // Counts on AddCounter naming its picture Icon; under another name there would be nothing
        // to dereference.
        Image& icon = *bar.rect.GetNode().Find("Icon")->GetComponent<Image>();
        const InventoryItem* held = inventory.inventory.GetItem(counter.item);
        // Without the item there is no data to follow, so the counter keeps its blank text. It is
        // still a target for flights and still listed among the header's resources.
        if (held != nullptr)
            bar.rect.GetNode().AddComponent<UIInventoryAmountElement>(
                inventory.inventory, *held->InventoryItemData(), bar.rect, icon, bar.value);
        // Ties the counter to an item's guid, so that a claimed reward of item.coins has the coins
        // counter to fly to.
        bar.rect.GetNode().AddComponent<UIFloatingRewardTarget>(floating, counter.item, bar.rect);
        parts.resourcesTexts.push_back(&bar.value);
        groups.push_back(&bar.rect.GetNode());
    }
    // Index 0 is energy because energy comes first in counters; putting another resource first
    // would hand the header the wrong node.
    parts.energyContainer = groups[0];
    kit::ButtonParts settings = kit::AddButton(row, "SettingsButton", theme, Ramp::Blue, {96, 96});
    settings.rect.SetAnchor({1, 0.5f}).SetPivot({1, 0.5f}).SetAnchoredPosition({-6, 0});
    RectOf(kit::AddPicture(settings.face.GetNode(), "Gear", "icons/gear"))
        .Place({0.5f, 0.5f}, {0, 2}, {70, 70});
    settingsButton = &settings.rect.GetNode().AddComponent<UIButtonClick>(settings.button);
    return header.GetNode().AddComponent<UIMenuHeader>(std::move(parts));
}

Node& AddPage(Node& pages, const std::string& name) {
    return AddRectChild(pages, name).Stretch().GetNode();
}

// Returns the Play button and writes the gift's and the chest's buttons to the two pointers. Their
// taps are connected later, by UIMenuShellDemo.
UIButtonClick& BuildHomePage(Node& page, const Theme& theme, UIButtonClick*& claimOut,
                             UIButtonClick*& chestOut) {
    RectTransform& stage = kit::AddPill(page, "StageNumber", theme, "Stage 3", TextRole::Label);
    stage.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({230, 76}).SetAnchoredPosition({0, -258});
    RectTransform& ribbon = AddRectChild(page, "StageTitle");
    ribbon.SetAnchor({0.5f, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({700, 158})
        .SetAnchoredPosition({0, -368});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    kit::AddText(ribbon.GetNode(), "Name", theme, "Mossy Meadow", TextRole::Title)
        .GetNode()
        .GetComponent<RectTransform>()
        ->Stretch(90, 40, 90, 18);

    kit::AddPicture(page, "Castle", "buildings/castle")
        .GetNode()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 0.5f}, {0, 40}, {620, 620});

    // A chest that a key opens.
    kit::ButtonParts chest = kit::AddButton(page, "ChestButton", theme, Ramp::Purple, {300, 120}, "Chest");
    chest.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 560});
    chestOut = &chest.rect.GetNode().AddComponent<UIButtonClick>(chest.button);

    kit::ButtonParts gift = kit::AddButton(page, "GiftButton", theme, Ramp::Green, {124, 124});
    gift.rect.SetAnchor({1, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-86, -450});
    kit::AddPicture(gift.rect.GetNode(), "Icon", "icons/gift")
        .GetNode()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 0.55f}, {0, 0}, {84, 84});
    claimOut = &gift.rect.GetNode().AddComponent<UIButtonClick>(gift.button);

    kit::ButtonParts play =
        kit::AddButton(page, "PlayButton", theme, Ramp::Gold, {500, 196}, "PLAY", TextRole::MainButton);
    play.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 350});
    return play.rect.GetNode().AddComponent<UIButtonClick>(play.button);
}

void BuildPlainPage(Node& page, const Theme& theme, const std::string& title) {
    Image& panel = kit::AddPanel(page, "Panel", "ui/panel-paper");
    // The vertical insets of 260 and 220 both exceed the tab bar's height of 186 and the header's
    // of 150, so the panel stays clear of them.
    RectOf(panel).Stretch(60, 260, 60, 220);
    RectTransform& heading = *kit::AddText(panel.GetNode(), "Title", theme, title, TextRole::Title)
                                  .GetNode()
                                  .GetComponent<RectTransform>();
    heading.SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-80, 100})
        .SetAnchoredPosition({0, -40});
}

// The name serves twice, as the tab's node name and as the label the player reads.
struct Tab {
    const char* name;
    const char* icon;
};

// Builds the bar and gives tab i the page at index i, so the caller must pass the pages in the
// order of the table below: shop, cards, home, gear, arena.
UINavigationController& BuildTabBar(Node& canvas, const Theme& theme, const std::array<Node*, 5>& pages) {
    Image& bar = kit::AddPanel(canvas, "UINavigationController", "ui/bar-strip");
    RectTransform& rect = RectOf(bar);
    rect.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 186}).SetAnchoredPosition({0, 0});
    const Tab tabs[] = {{"Shop", "icons/shop"},
                        {"Cards", "icons/cards"},
                        {"Battle", "icons/swords"},
                        {"Gear", "icons/helmet"},
                        {"Arena", "icons/trophy"}};
    // A fifth of a layout 1080 wide, which is 216.
    const float width = 1080.0f / 5;
    // Sizes and offsets come in pairs for the tab's two states: a button of 216 by 176 or 286 by
    // 224, an icon of 100 or 120 square, and an icon offset of -62 or -84.
    const UINavigationButton::Look look{{width, 176}, {width + 70, 224}, {100, 100},
                                        {120, 120},   {0, -62},          {0, -84}};
    std::vector<UINavigationButton*> buttons;
    for (int i = 0; i < 5; ++i) {
        RectTransform& tab = AddRectChild(bar.GetNode(), tabs[i].name);
        // Anchors the tabs at the middle of each fifth of the bar, 0.1, 0.3, 0.5, 0.7 and 0.9, so
        // they stay evenly spread on a bar that is not 1080 wide.
        tab.SetAnchor({(static_cast<float>(i) + 0.5f) / 5, 0})
            .SetPivot({0.5f, 0})
            .SetSizeDelta(look.defaultButtonSize);
        Node& focus = AddRectChild(tab.GetNode(), "Focus").Stretch().GetNode();
        focus.AddComponent<Image>("ui/tab", ImageType::Sliced).SetRaycastTarget(false);
        Node& buttonNode = AddRectChild(tab.GetNode(), "Button").Stretch().GetNode();
        // An invisible image over the whole tab, so that a tap counts anywhere on it and not just
        // on the icon.
        buttonNode.AddComponent<Image>().SetColor(Color::Clear());
        UIButtonClick& click = buttonNode.AddComponent<UIButtonClick>(buttonNode.AddComponent<Button>());
        Image& icon = kit::AddPicture(tab.GetNode(), "Icon", tabs[i].icon);
        RectTransform& iconRect = RectOf(icon);
        // Size and position are not set here, since the look carries both for either state.
        iconRect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f});
        Text& label = kit::AddText(tab.GetNode(), "Label", theme, tabs[i].name, TextRole::Label);
        RectOf(label).Place({0.5f, 0}, {0, 32}, {width, 56});
        Image& lock = kit::AddPicture(tab.GetNode(), "Lock", "icons/lock");
        RectOf(lock).Place({0.5f, 1}, {0, -14}, {72, 72});
        UINavigationButton::Parts parts{*pages[i], click, focus, lock.GetNode(), tab, iconRect};
        UINavigationButton& button = tab.GetNode().AddComponent<UINavigationButton>(parts, look);
        button.SetUnlocked(i != 4);  // the arena waits for its feature
        buttons.push_back(&button);
    }
    // Indices 2 and 4 are Battle and Arena in the table above, and must change with it if the tabs
    // are reordered.
    return bar.GetNode().AddComponent<UINavigationController>(rect, buttons, *buttons[2], buttons[4]);
}

// The scene's own sound, until the menu reads the game's sounds from content.
const SoundData kToastSound{{"tap"}, 1};

UINotification& BuildToast(Node& canvas, const Theme& theme) {
    RectTransform& root = AddRectChild(canvas, "UINotification").Stretch();
    root.SetDrawOrder(500);  // a toast shows over every page and popup
    Node& node = root.GetNode();
    // Lets taps through to whatever is under the toast; its root covers the whole area and could
    // otherwise catch them.
    node.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    RectTransform& pill = kit::AddPill(node, "Message", theme, "", TextRole::Sentence);
    pill.GetNode().GetComponent<Image>()->SetSprite("ui/well");  // solid, so that it reads over anything
    pill.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({700, 84}).SetAnchoredPosition({0, 0});
    // A strip placed 560 below the top, which settles where a toast appears. The pill is moved
    // into it and from then on is positioned relative to it.
    Node& holder = AddRectChild(node, "Holder")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 0.5f})
                       .SetSizeDelta({0, 100})
                       .SetAnchoredPosition({0, -560})
                       .GetNode();
    pill.GetNode().SetParent(&holder);
    // The anchor given earlier was for the full-size root; under the holder the pill belongs in
    // the middle.
    pill.SetAnchor({0.5f, 0.5f});
    Text& text = *pill.GetNode().Find("Text")->GetComponent<Text>();
    // Takes the address of the sound, which stays valid because kToastSound lives at namespace
    // scope.
    UINotification& toast =
        node.AddComponent<UINotification>(*node.GetComponent<CanvasGroup>(), pill, text, &kToastSound);
    // Hidden last, once the component and its widgets are in place, so that an empty toast is not
    // seen before the first message.
    node.SetActive(false);
    return toast;
}

// Returns the base type, because the scene does no more with this popup than register it with the
// navigation.
UIBasePopup& BuildActiveCardInfoPopup(Node& canvas, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(canvas, "UIActiveCardInfoPopup", theme, {860, 760}, "Active card");
    Image& card = kit::AddPicture(frame.body.GetNode(), "Card", "ui/card");
    card.GetNode().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 80}, {210, 280});
    // The card's window holds the building; its foot strip names the rarity, as on every card.
    Image& art = kit::AddPicture(card.GetNode(), "Art", "buildings/barracks");
    art.SetPreserveAspect(true);
    // On a card 280 high the art spans from 58 below the middle to 118 above it, and the rarity's
    // strip starts 76 below, so the two do not overlap.
    RectOf(art).Place({0.5f, 0.5f}, {0, 30}, {176, 176});
    Text& rarity = kit::AddText(card.GetNode(), "Rarity", theme, "Rare", TextRole::Label);
    RectOf(rarity).Place({0.5f, 0.5f}, {0, -98}, {180, 44});
    TextStyle sentence = theme.Style(TextRole::Sentence);
    // Changes a copy of the theme's style, so other sentences keep theirs.
    sentence.overflow = TextOverflow::Wrap;
    sentence.color = theme.ink;
    AddRectChild(frame.body.GetNode(), "Description")
        .Place({0.5f, 0}, {0, 70}, {700, 130})
        .GetNode()
        .AddComponent<Text>("Knights guard the gate. Merge two to raise their level.", sentence)
        .SetRaycastTarget(false);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    return frame.root.AddComponent<UIActiveCardInfoPopup>(frame.close, &frame.background);
}

// A labelled row whose switch button shows "ON" or "OFF".
UIButtonClickSwitch& AddSwitchRow(Node& body, const Theme& theme, std::string name, float y) {
    // The name is both the text shown and the stem of the node names: Sound gives SoundLabel and
    // SoundSwitcher.
    Text& label = kit::AddText(body, name + "Label", theme, name, TextRole::Heading);
    RectOf(label).Place({0.5f, 1}, {-150, y + 40}, {360, 90});
    kit::ButtonParts button = kit::AddButton(body, name + "Switcher", theme, Ramp::Green, {220, 100});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({190, y});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
    // Both words lie on the same face, and the switch is given their nodes so that it can show one
    // and hide the other.
    Text& on = kit::AddText(button.face.GetNode(), "On", theme, "ON", TextRole::Label);
    Text& off = kit::AddText(button.face.GetNode(), "Off", theme, "OFF", TextRole::Label);
    auto& switcher =
        button.rect.GetNode().AddComponent<UIButtonClickSwitch>(click, on.GetNode(), off.GetNode());
    return switcher;
}

// The scene's own advertising stand-in, which has no consent to collect.
class DemoAds : public Component {
  public:
    FakeAdsSdk sdk;
};

// Builds the frame, three switch rows 130 apart and the privacy button, then injects the services
// that the popup works with. They come from the container, apart from the advertising kit, which
// the scene makes itself.
UISettingsPopup& BuildSettingsPopup(Node& canvas, const Theme& theme, di::Container& container) {
    PopupFrameParts frame = AddPopupFrame(canvas, "UISettingsPopup", theme, {860, 820}, "Settings");
    Node& body = frame.body.GetNode();
    UIButtonClickSwitch& sfx = AddSwitchRow(body, theme, "Sound", -90);
    UIButtonClickSwitch& music = AddSwitchRow(body, theme, "Music", -220);
    UIButtonClickSwitch& vibration = AddSwitchRow(body, theme, "Vibration", -350);
    kit::ButtonParts privacy =
        kit::AddButton(body, "PrivacyButton", theme, Ramp::Blue, {420, 110}, "PRIVACY");
    privacy.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 90});
    UIButtonClick& privacyClick = privacy.rect.GetNode().AddComponent<UIButtonClick>(privacy.button);
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    Platform& platform = container.Resolve<Platform>();
    UISettingsPopup& popup = frame.root.AddComponent<UISettingsPopup>(
        UISettingsPopup::Parts{frame.close, &frame.background, sfx, music, vibration, privacyClick});
    // DemoAds is added to the canvas node, so its sdk lasts beyond this call. The lambda captures
    // platform, itself a reference, and so reaches the container's object after this function
    // returns; the container must outlive the popup.
    popup.Inject(container.Resolve<SettingService>(),
                 UISettingsPopup::Privacy{canvas.AddComponent<DemoAds>().sdk, "https://quorvane.example",
                                          [&platform](std::string_view url) { platform.OpenAddress(url); }});
    return popup;
}

// Builds the celebration over a dimmed screen: a heading, confetti, places for the rewards and a
// claim button. The cards are not made here but by the function passed to the overlay, which puts
// one into a place.
UIRewardOverlaySpecial& BuildSpecialOverlay(Node& canvas, const Theme& theme) {
    Node& root = AddRectChild(canvas, "UIRewardOverlaySpecial").Stretch().GetNode();
    AddRectChild(root, "Background")
        .Stretch()
        .GetNode()
        .AddComponent<Image>()
        .SetColor(theme.ink.WithAlpha(0.75f));
    Text& congratulations = kit::AddText(root, "Congratulations", theme, "Well done!", TextRole::Title);
    congratulations.SetFontSize(96);
    congratulations.GetNode().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 420}, {900, 140});
    Node& confetti = AddRectChild(root, "Confetti").Stretch().GetNode();
    const char* stars[] = {"icons/star", "icons/gem", "icons/star", "icons/coin", "icons/star", "icons/gem"};
    // Spreads the six pieces from -400 to 400 in steps of 160, at heights of 560, 520 and 480 in
    // turn.
    for (int i = 0; i < 6; ++i)
        kit::AddPicture(confetti, "Piece" + std::to_string(i), stars[i])
            .GetNode()
            .GetComponent<RectTransform>()
            ->Place({0.5f, 0.5f},
                    {-400.0f + 160.0f * static_cast<float>(i), 560.0f - 40.0f * static_cast<float>(i % 3)},
                    {60, 60});
    // One layout for each possible number of rewards: entries[k] holds k + 1 places, centred. One
    // reward stands at 0, two at -150 and 150, three at -300, 0 and 300, and places 240 wide leave
    // 60 between them.
    UIRewardOverlaySpecial::LayoutEntries entries(3);
    for (std::size_t k = 0; k < entries.size(); ++k)
        for (std::size_t i = 0; i <= k; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(k) / 2) * 300;
            entries[k].Add(AddRectChild(root, "Place" + std::to_string(k) + std::to_string(i))
                               .Place({0.5f, 0.5f}, {x, 60}, {240, 300}));
        }
    kit::ButtonParts claim =
        kit::AddButton(root, "ClaimButton", theme, Ramp::Gold, {420, 160}, "CLAIM", TextRole::MainButton);
    claim.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, -360});
    UIButtonClick& close = claim.rect.GetNode().AddComponent<UIButtonClick>(claim.button);
    // The lambda below is kept by the overlay and runs after this function has returned, so it
    // carries the theme's address by value. The theme must outlive the overlay.
    const Theme* style = &theme;
    auto& overlay = root.AddComponent<UIRewardOverlaySpecial>(
        congratulations, confetti, close, entries,
        [style](RectTransform& place, const ShownReward& reward) -> RectTransform& {
            Image& card = kit::AddPanel(place.GetNode(), "UISpecialRewardElement", "ui/panel-paper");
            RectTransform& rect = *card.GetNode().GetComponent<RectTransform>();
            // The card fills the place it was given, so its size and position come from the layout
            // alone.
            rect.Stretch();
            kit::AddPicture(card.GetNode(), "Icon", reward.icon)
                .GetNode()
                .GetComponent<RectTransform>()
                ->Place({0.5f, 0.5f}, {0, 30}, {150, 150});
            Text& name =
                kit::AddText(card.GetNode(), "Name", *style,
                             "+" + FormatCompact(static_cast<int>(reward.amount)), TextRole::Heading);
            name.GetNode().GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 50}, {220, 60});
            return rect;
        });
    // Hidden until there are rewards to show, so that its background does not dim the menu.
    root.SetActive(false);
    return overlay;
}

// The chest opening popup: the chest standing in the frame, closed until it opens, the row where its
// cards appear, and a green button to carry on.
UIRewardChest& BuildRewardChest(Node& canvas, const Theme& theme, DemoChestCards& cards,
                                DemoInventory& inventory, EconomyAnalytics& analytics) {
    PopupFrameParts frame = AddPopupFrame(canvas, "UIRewardChest", theme, {940, 1100}, "Wooden Chest");
    Node& body = frame.body.GetNode();
    Image& closed = kit::AddPicture(body, "ClosedChest", "chests/wood-closed");
    RectOf(closed).Place({0.5f, 1}, {0, -100}, {280, 280});
    Image& open = kit::AddPicture(body, "OpenChest", "chests/wood-open");
    // Stands exactly where the closed chest does, so that swapping the active one looks like the
    // chest opening.
    RectOf(open).Place({0.5f, 1}, {0, -100}, {280, 280});
    open.GetNode().SetActive(false);
    Node& row = AddRectChild(body, "Cards").Place({0.5f, 0}, {0, 190}, {840, 290}).GetNode();
    kit::ButtonParts carryOn =
        kit::AddButton(body, "ContinueButton", theme, Ramp::Green, {420, 130}, "CONTINUE", TextRole::Heading);
    carryOn.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 110});
    UIButtonClick& carryOnClick = carryOn.rect.GetNode().AddComponent<UIButtonClick>(carryOn.button);
    // Sits on the popup's root and refers to nodes in its body, so the reveal and what it changes
    // go together.
    auto& reveal =
        frame.root.AddComponent<DemoChestReveal>(theme, cards, row, closed.GetNode(), open.GetNode());
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    frame.close.GetNode().SetActive(false);  // it closes by carrying on
    // Both reveal and cards are passed twice because each fills two roles: cards, for one,
    // supplies the cards drawn and also announces the new ones.
    return frame.root.AddComponent<UIRewardChest>(
        UIRewardChest::Parts{carryOnClick, nullptr, closed, open, reveal, reveal}, cards, inventory.inventory,
        analytics, cards);
}

// The project's question before leaving a battle: stay, or quit.
UIConfirmationPopup& BuildConfirmationPopup(Node& canvas, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(canvas, "UIConfirmationPopup", theme, {860, 620}, "");
    frame.close.GetNode().SetActive(false);  // the two answers are the only ways out
    TextStyle sentence = theme.Style(TextRole::Sentence);
    // The title and the question are blank here and are set when something is asked, so the length
    // is not known and the text has to wrap.
    sentence.overflow = TextOverflow::Wrap;
    Text& description = AddRectChild(frame.body.GetNode(), "Description")
                            .Place({0.5f, 1}, {0, -120}, {700, 140})
                            .GetNode()
                            .AddComponent<Text>("", sentence);
    description.SetRaycastTarget(false);
    kit::ButtonParts stay = kit::AddButton(frame.body.GetNode(), "CancelButton", theme, Ramp::Blue,
                                           {300, 120}, "STAY", TextRole::Heading);
    stay.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({-170, 100});
    kit::ButtonParts quit = kit::AddButton(frame.body.GetNode(), "ConfirmButton", theme, Ramp::Red,
                                           {300, 120}, "QUIT", TextRole::Heading);
    quit.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({170, 100});
    frame.root.AddComponent<UIPopupAppearAnimation>(frame.background, frame.frame.GetNode(), "tap");
    // The confirming button goes first and the cancelling one second. Both have the same type, so
    // swapping them would compile and make STAY quit.
    return frame.root.AddComponent<UIConfirmationPopup>(
        quit.rect.GetNode().AddComponent<UIButtonClick>(quit.button),
        stay.rect.GetNode().AddComponent<UIButtonClick>(stay.button), frame.title, description);
}

}  // namespace

// The order of the steps carries the dependencies: pages before the tab bar, inventory and flights
// before the header, the toast before the cards, and the popups before the holder and the demo.
// Later siblings are drawn over earlier ones, so moving a step can also change what covers what.
void BuildMenuShellScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(Color::Hex("#62c4ff"));

    Node& root = scene.CreateNode("UIMenuShell");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    // The pages, the header, the tabs and the popups all go under this node, so one component
    // keeps them within the screen's safe area.
    safe.AddComponent<SafeArea>();

    Node& pages = AddRectChild(safe, "Pages").Stretch().GetNode();
    // The order must match the table in BuildTabBar, and the indices used below rely on it too: 2
    // is home, 3 is gear.
    std::array<Node*, 5> pageNodes{&AddPage(pages, "ShopPage"), &AddPage(pages, "CardsPage"),
                                   &AddPage(pages, "HomePage"), &AddPage(pages, "GearPage"),
                                   &AddPage(pages, "ArenaPage")};
    BuildPlainPage(*pageNodes[0], theme, "Shop");
    BuildPlainPage(*pageNodes[1], theme, "Cards");
    // Filled in by BuildHomePage and dereferenced at the end, when the demo's parts are put
    // together.
    UIButtonClick* claim = nullptr;
    UIButtonClick* chestButton = nullptr;
    UIButtonClick& play = BuildHomePage(*pageNodes[2], theme, claim, chestButton);
    BuildPlainPage(*pageNodes[3], theme, "Gear");
    // The battle's quit question, asked from here until the battle has its own button.
    kit::ButtonParts quit =
        kit::AddButton(*pageNodes[3], "QuitBattleButton", theme, Ramp::Red, {420, 120}, "QUIT BATTLE");
    quit.rect.SetAnchor({0.5f, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    UIButtonClick& quitClick = quit.rect.GetNode().AddComponent<UIButtonClick>(quit.button);
    BuildPlainPage(*pageNodes[4], theme, "Arena");

    // Has to exist before the header, which looks its items up while it builds the counters.
    DemoInventory& inventory = root.AddComponent<DemoInventory>(container.Resolve<ContentRoot>());
    Node& flights = AddRectChild(safe, "Flights").Stretch().GetNode();
    // Made before the header, since the counters are given it as they become targets for flights.
    UIRewardFloating& floating =
        flights.AddComponent<UIRewardFloating>(*flights.GetComponent<RectTransform>());
    UIButtonClick* settingsButton = nullptr;
    UIMenuHeader& header = BuildHeader(safe, theme, inventory, floating, settingsButton);
    UINavigationController& tabs = BuildTabBar(safe, theme, pageNodes);
    UIBasePopup& info = BuildActiveCardInfoPopup(safe, theme);
    UIRewardOverlaySpecial& overlay = BuildSpecialOverlay(safe, theme);
    UISettingsPopup& settings = BuildSettingsPopup(safe, theme, container);
    // Made before the cards, which announce new cards through it.
    UINotification& toast = BuildToast(safe, theme);
    DemoChestCards& cards = root.AddComponent<DemoChestCards>(toast);
    UIRewardChest& chest =
        BuildRewardChest(safe, theme, cards, inventory, root.AddComponent<DemoAnalytics>());
    UIConfirmationPopup& confirmation = BuildConfirmationPopup(safe, theme);
    // Brings together the settings popup, the toast and the confirmation, so it has to wait until
    // all three are built.
    auto& holder = root.AddComponent<UIProjectHolder>(UIProjectHolder::Parts{
        .settings = &settings, .notification = &toast, .confirmationPopup = &confirmation});
    // The button was built with the header, but its behaviour needs the holder and so is added
    // here; BuildHeader has set the pointer by now.
    settingsButton->GetNode().AddComponent<UISettingsButton>(*settingsButton, holder);
    flights.SetAsLastSibling();  // above the overlay, so the icons are seen reaching the lifted counters

    UIMenuSceneNavigation& navigation =
        root.AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{pageNodes[2], &tabs, &header});
    // Registered before the demo's Start runs, which asks the navigation to open this popup.
    navigation.SetPopup(MenuPopup::ActiveCardInfo, info);
    // Comes last because it refers to pieces built throughout this function, and its constructor
    // already calls the navigation.
    root.AddComponent<UIMenuShellDemo>(UIMenuShellDemo::Parts{navigation, toast, play, *claim, *chestButton,
                                                              quitClick, inventory, floating, overlay, chest,
                                                              confirmation});
}

}  // namespace quorvane
