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
#include "meta/economy/economy_kinds.h"
#include "meta/economy/inventory_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/ads/fake_ads_sdk.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/kit/ui_button_message.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_navigation_button.h"
#include "ui/menu/ui_navigation_controller.h"
#include "ui/menu/ui_notification.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/popups/popup_frame.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/popups/ui_popup_appear_animation.h"
#include "ui/rewards/ui_inventory_amount_element.h"
#include "ui/rewards/ui_reward_floating.h"
#include "ui/rewards/ui_reward_overlay.h"
#include "ui/settings/ui_settings_button.h"
#include "ui/settings/ui_settings_popup.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// The player's holdings over the shipped catalogue, held by the scene with amounts of its own, so that
// counters and flights have something to show and no save is touched. The catalogue is the project's
// when it is bound, else the scene reads the economy's content itself.
class DemoInventory : public Component {
  public:
    explicit DemoInventory(di::Container& container) : _content(_kinds) {
        const InventoryCollection* catalogue = container.TryResolve<InventoryCollection>();
        if (catalogue == nullptr) {
            RegisterItemsKinds(_kinds);
            RegisterEconomyKinds(_kinds);
            _content.Load(container.Resolve<ContentRoot>().path);
            const std::vector<const InventoryCollection*> all = _content.All<InventoryCollection>();
            catalogue = all.empty() ? nullptr : all.front();
        }
        if (catalogue == nullptr) {
            log::Error("[MenuShellScene] The content has no inventory catalogue");
            return;
        }
        inventory.Load(*catalogue, {});
        inventory.SetAmount("item.energy", 25);
        inventory.SetAmount("item.gems", 340);
        inventory.SetAmount("item.coins", 12400);
        inventory.SetAmount("item.key", 2);
    }

    template <class T>
    const T* Find(std::string_view guid) const {
        return _content.Find<T>(guid);
    }

    InventorySystem inventory;

  private:
    KindRegistry _kinds;
    ContentDatabase _content;
};

// Owns the scene's event queue and starts the flow one frame after the scene, as the menu's presenters do.
class UIMenuShellDemo : public Component {
  public:
    UIMenuShellDemo(UIMenuSceneNavigation& navigation, UINotification& toast, UIButtonClick& play,
                    UIButtonClick& claim, DemoInventory& inventory, UIRewardFloating& floating,
                    UIRewardOverlaySpecial& overlay)
        : _navigation(navigation),
          _toast(toast),
          _play(play),
          _claim(claim),
          _inventory(inventory),
          _floating(floating),
          _overlay(overlay) {
        _navigation.Inject(_queue, nullptr, nullptr, &_overlay);
    }
    void Start() override {
        _toast.Show("Welcome back, commander!");
        _navigation.OpenActiveCardInfoPopup();
        _connections += _play.OnClick().Connect([this] { _toast.Show("Stage 3 is on its way"); });
        _connections += _claim.OnClick().Connect([this] { Claim(); });
    }

  private:
    // A free gift: the rewards fly from the button to their counters and are added as they land, then
    // the special overlay celebrates them.
    void Claim() {
        const std::vector<ShownReward> rewards{{"item.coins", "icons/coin", "Coins", 250},
                                               {"item.gems", "icons/gem", "Gems", 20},
                                               {"item.energy", "icons/energy", "Energy", 5}};
        _floating.SetSingleSourceContainer(_claim.GetNode().GetComponent<RectTransform>());
        _floating.ClaimReward(rewards, [this](const ShownReward& reward) {
            _inventory.inventory.AddAmount(reward.itemGuid, static_cast<int>(reward.amount));
        });
        _floating.SetSingleSourceContainer(nullptr);
        _overlay.ShowRewards(rewards);
    }

  public:
  private:
    EventQueueSystem _queue;
    UIMenuSceneNavigation& _navigation;
    UINotification& _toast;
    UIButtonClick& _play;
    UIButtonClick& _claim;
    DemoInventory& _inventory;
    UIRewardFloating& _floating;
    UIRewardOverlaySpecial& _overlay;
    Connections _connections;
};

RectTransform& RectOf(Component& component) {
    return *component.GetNode().GetComponent<RectTransform>();
}

struct Counter {
    const char* name;
    const char* icon;
    const char* item;
    float x;
};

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

    UIMenuHeader::Parts parts{header, group, {&strip}, {}};
    const Counter counters[] = {{"Energy", "icons/energy", "item.energy", 190},
                                {"Gems", "icons/gem", "item.gems", 450},
                                {"Coins", "icons/coin", "item.coins", 710}};
    std::vector<Node*> groups;
    for (const Counter& counter : counters) {
        kit::BarParts bar = kit::AddCounter(row, counter.name, theme, counter.icon, "", counter.x, 170);
        Image& icon = *bar.rect.GetNode().Find("Icon")->GetComponent<Image>();
        const InventoryItem* held = inventory.inventory.GetItem(counter.item);
        if (held != nullptr)
            bar.rect.GetNode().AddComponent<UIInventoryAmountElement>(
                inventory.inventory, *held->InventoryItemData(), bar.rect, icon, bar.value);
        bar.rect.GetNode().AddComponent<UIFloatingRewardTarget>(floating, counter.item, bar.rect);
        parts.resourcesTexts.push_back(&bar.value);
        groups.push_back(&bar.rect.GetNode());
    }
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

UIButtonClick& BuildHomePage(Node& page, const Theme& theme, UIButtonClick*& claimOut) {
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

    // A chest the player cannot afford yet: its button refuses with a message.
    kit::ButtonParts chest = kit::AddButton(page, "ChestButton", theme, Ramp::Purple, {300, 120}, "Chest");
    chest.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 560});
    UIButtonClick& chestClick = chest.rect.GetNode().AddComponent<UIButtonClick>(chest.button);
    RectTransform& bubble =
        kit::AddPill(chest.rect.GetNode(), "UIButtonMessage", theme, "", TextRole::Sentence);
    bubble.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0}).SetSizeDelta({420, 70}).SetAnchoredPosition({0, 16});
    Text& bubbleText = *bubble.GetNode().Find("Text")->GetComponent<Text>();
    UIButtonMessage& message = bubble.GetNode().AddComponent<UIButtonMessage>(
        bubbleText, bubble.GetNode().AddComponent<CanvasGroup>());
    bubble.GetNode().SetActive(false);
    chestClick.SetButtonMessage(&message);
    chestClick.SetMessage("Needs 40 gems");
    chestClick.SetActionable(false);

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
    RectOf(panel).Stretch(60, 260, 60, 220);
    RectTransform& heading = *kit::AddText(panel.GetNode(), "Title", theme, title, TextRole::Title)
                                  .GetNode()
                                  .GetComponent<RectTransform>();
    heading.SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetSizeDelta({-80, 100})
        .SetAnchoredPosition({0, -40});
}

struct Tab {
    const char* name;
    const char* icon;
};

UINavigationController& BuildTabBar(Node& canvas, const Theme& theme, const std::array<Node*, 5>& pages) {
    Image& bar = kit::AddPanel(canvas, "UINavigationController", "ui/bar-strip");
    RectTransform& rect = RectOf(bar);
    rect.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, 186}).SetAnchoredPosition({0, 0});
    const Tab tabs[] = {{"Shop", "icons/shop"},
                        {"Cards", "icons/cards"},
                        {"Battle", "icons/swords"},
                        {"Gear", "icons/helmet"},
                        {"Arena", "icons/trophy"}};
    const float width = 1080.0f / 5;
    const UINavigationButton::Look look{{width, 176}, {width + 70, 224}, {100, 100},
                                        {120, 120},   {0, -62},          {0, -84}};
    std::vector<UINavigationButton*> buttons;
    for (int i = 0; i < 5; ++i) {
        RectTransform& tab = AddRectChild(bar.GetNode(), tabs[i].name);
        tab.SetAnchor({(static_cast<float>(i) + 0.5f) / 5, 0})
            .SetPivot({0.5f, 0})
            .SetSizeDelta(look.defaultButtonSize);
        Node& focus = AddRectChild(tab.GetNode(), "Focus").Stretch().GetNode();
        focus.AddComponent<Image>("ui/tab", ImageType::Sliced).SetRaycastTarget(false);
        Node& buttonNode = AddRectChild(tab.GetNode(), "Button").Stretch().GetNode();
        buttonNode.AddComponent<Image>().SetColor(Color::Clear());
        UIButtonClick& click = buttonNode.AddComponent<UIButtonClick>(buttonNode.AddComponent<Button>());
        Image& icon = kit::AddPicture(tab.GetNode(), "Icon", tabs[i].icon);
        RectTransform& iconRect = RectOf(icon);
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
    return bar.GetNode().AddComponent<UINavigationController>(rect, buttons, *buttons[2], buttons[4]);
}

// The scene's own sound, until the menu reads the game's sounds from content.
const SoundData kToastSound{{"tap"}, 1};

UINotification& BuildToast(Node& canvas, const Theme& theme) {
    RectTransform& root = AddRectChild(canvas, "UINotification").Stretch();
    root.SetDrawOrder(500);  // a toast shows over every page and popup
    Node& node = root.GetNode();
    node.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    RectTransform& pill = kit::AddPill(node, "Message", theme, "", TextRole::Sentence);
    pill.GetNode().GetComponent<Image>()->SetSprite("ui/well");  // solid, so that it reads over anything
    pill.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetSizeDelta({700, 84}).SetAnchoredPosition({0, 0});
    Node& holder = AddRectChild(node, "Holder")
                       .SetAnchors({0, 1}, {1, 1})
                       .SetPivot({0.5f, 0.5f})
                       .SetSizeDelta({0, 100})
                       .SetAnchoredPosition({0, -560})
                       .GetNode();
    pill.GetNode().SetParent(&holder);
    pill.SetAnchor({0.5f, 0.5f});
    Text& text = *pill.GetNode().Find("Text")->GetComponent<Text>();
    UINotification& toast =
        node.AddComponent<UINotification>(*node.GetComponent<CanvasGroup>(), pill, text, &kToastSound);
    node.SetActive(false);
    return toast;
}

UIBasePopup& BuildActiveCardInfoPopup(Node& canvas, const Theme& theme) {
    PopupFrameParts frame = AddPopupFrame(canvas, "UIActiveCardInfoPopup", theme, {860, 760}, "Active card");
    Image& card = kit::AddPicture(frame.body.GetNode(), "Card", "ui/card");
    card.GetNode().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 80}, {210, 280});
    // The card's window holds the building; its foot strip names the rarity, as on every card.
    Image& art = kit::AddPicture(card.GetNode(), "Art", "buildings/barracks");
    art.SetPreserveAspect(true);
    RectOf(art).Place({0.5f, 0.5f}, {0, 30}, {176, 176});
    Text& rarity = kit::AddText(card.GetNode(), "Rarity", theme, "Rare", TextRole::Label);
    RectOf(rarity).Place({0.5f, 0.5f}, {0, -98}, {180, 44});
    TextStyle sentence = theme.Style(TextRole::Sentence);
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
    Text& label = kit::AddText(body, name + "Label", theme, name, TextRole::Heading);
    RectOf(label).Place({0.5f, 1}, {-150, y + 40}, {360, 90});
    kit::ButtonParts button = kit::AddButton(body, name + "Switcher", theme, Ramp::Green, {220, 100});
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({190, y});
    UIButtonClick& click = button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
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
    return frame.root.AddComponent<UISettingsPopup>(
        UISettingsPopup::Parts{frame.close, &frame.background, sfx, music, vibration, privacyClick},
        container.Resolve<SettingService>(),
        UISettingsPopup::Privacy{canvas.AddComponent<DemoAds>().sdk, "https://quorvane.example",
                                 [&platform](std::string_view url) { platform.OpenAddress(url); }});
}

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
    for (int i = 0; i < 6; ++i)
        kit::AddPicture(confetti, "Piece" + std::to_string(i), stars[i])
            .GetNode()
            .GetComponent<RectTransform>()
            ->Place({0.5f, 0.5f},
                    {-400.0f + 160.0f * static_cast<float>(i), 560.0f - 40.0f * static_cast<float>(i % 3)},
                    {60, 60});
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
    const Theme* style = &theme;
    auto& overlay = root.AddComponent<UIRewardOverlaySpecial>(
        congratulations, confetti, close, entries,
        [style](RectTransform& place, const ShownReward& reward) -> RectTransform& {
            Image& card = kit::AddPanel(place.GetNode(), "UISpecialRewardElement", "ui/panel-paper");
            RectTransform& rect = *card.GetNode().GetComponent<RectTransform>();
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
    root.SetActive(false);
    return overlay;
}

}  // namespace

void BuildMenuShellScene(Scene& scene, di::Container& container) {
    SceneServices::AddTo(scene);
    const Theme& theme = container.Resolve<Theme>();
    scene.CreateNode("Camera").AddComponent<Camera>().SetBackground(Color::Hex("#62c4ff"));

    Node& root = scene.CreateNode("UIMenuShell");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Node& safe = AddRectChild(root, "Safe").Stretch().GetNode();
    safe.AddComponent<SafeArea>();

    Node& pages = AddRectChild(safe, "Pages").Stretch().GetNode();
    std::array<Node*, 5> pageNodes{&AddPage(pages, "ShopPage"), &AddPage(pages, "CardsPage"),
                                   &AddPage(pages, "HomePage"), &AddPage(pages, "GearPage"),
                                   &AddPage(pages, "ArenaPage")};
    BuildPlainPage(*pageNodes[0], theme, "Shop");
    BuildPlainPage(*pageNodes[1], theme, "Cards");
    UIButtonClick* claim = nullptr;
    UIButtonClick& play = BuildHomePage(*pageNodes[2], theme, claim);
    BuildPlainPage(*pageNodes[3], theme, "Gear");
    BuildPlainPage(*pageNodes[4], theme, "Arena");

    DemoInventory& inventory = root.AddComponent<DemoInventory>(container);
    Node& flights = AddRectChild(safe, "Flights").Stretch().GetNode();
    UIRewardFloating& floating =
        flights.AddComponent<UIRewardFloating>(*flights.GetComponent<RectTransform>());
    UIButtonClick* settingsButton = nullptr;
    UIMenuHeader& header = BuildHeader(safe, theme, inventory, floating, settingsButton);
    UINavigationController& tabs = BuildTabBar(safe, theme, pageNodes);
    UIBasePopup& info = BuildActiveCardInfoPopup(safe, theme);
    UIRewardOverlaySpecial& overlay = BuildSpecialOverlay(safe, theme);
    UISettingsPopup& settings = BuildSettingsPopup(safe, theme, container);
    auto& holder = root.AddComponent<UIProjectHolder>(UIProjectHolder::Parts{.settings = &settings});
    settingsButton->GetNode().AddComponent<UISettingsButton>(*settingsButton, holder);
    flights.SetAsLastSibling();  // above the overlay, so the icons are seen reaching the lifted counters
    UINotification& toast = BuildToast(safe, theme);

    UIMenuSceneNavigation& navigation =
        root.AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{pageNodes[2], &tabs, &header});
    navigation.SetPopup(MenuPopup::ActiveCardInfo, info);
    root.AddComponent<UIMenuShellDemo>(navigation, toast, play, *claim, inventory, floating, overlay);
}

}  // namespace quorvane
