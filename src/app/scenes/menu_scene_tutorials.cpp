/*
 * Looks up tabs, buttons and popups in a menu that already stands, and attaches tutorial
 * components that point at them. BuildMenuTutorials resolves the theme and the config, makes one
 * holder node, builds the first tutorials itself and then lets three helpers append theirs to the
 * same list, which ends up in a MenuTutorialController on the root. Lookups go by node name or
 * path and yield null when nothing matches, and a tutorial whose required parts are missing is
 * left out without a message. Renaming or moving a node elsewhere in the menu can therefore make a
 * tutorial disappear. Config errors are loud instead: a missing feature or a wrong number of
 * configs throws.
 */
#include "app/scenes/menu_scene_tutorials.h"

#include "core/remote_config/card_pack_variant.h"
#include "defs/features/feature_item_data.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/inventory_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/player/player_upgrades_system.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "ui/cards/ui_unit_card_inventory_views.h"
#include "ui/endless/ui_endless_mode_popup.h"
#include "ui/equipment/ui_equipment_info_popup.h"
#include "ui/equipment/ui_equipment_inventory_view.h"
#include "ui/equipment/ui_equipment_slot.h"
#include "ui/heroes/ui_hero_control_popup.h"
#include "ui/heroes/ui_hero_inventory_view.h"
#include "ui/heroes/ui_hero_slot.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/kit/ui_kit_companions.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/menu/ui_project_holder.h"
#include "ui/player/ui_player_upgrade_message.h"
#include "ui/player/ui_player_upgrades_panel.h"
#include "ui/popups/ui_base_popup.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/shop/ui_chest_slot.h"
#include "ui/shop/ui_reward_card_pack.h"
#include "ui/shop/ui_reward_chest_animations.h"
#include "ui/shop/ui_shop_page.h"
#include "ui/talents/ui_talent_collection_panel.h"
#include "ui/tutorials/menu_tutorial_controller.h"
#include "ui/tutorials/menu_tutorials_config.h"
#include "ui/tutorials/ui_daily_rewards_menu_tutorial.h"
#include "ui/tutorials/ui_endless_mode_menu_tutorial.h"
#include "ui/tutorials/ui_equipment_menu_tutorial.h"
#include "ui/tutorials/ui_equipment_upgrade_menu_tutorial.h"
#include "ui/tutorials/ui_hero_cards_tutorial.h"
#include "ui/tutorials/ui_hero_select_menu_tutorial.h"
#include "ui/tutorials/ui_hero_upgrade_menu_tutorial.h"
#include "ui/tutorials/ui_patrol_rewards_menu_tutorial.h"
#include "ui/tutorials/ui_player_upgrade_menu_tutorial.h"
#include "ui/tutorials/ui_pvp_arena_menu_tutorial.h"
#include "ui/tutorials/ui_shop_menu_tutorial.h"
#include "ui/tutorials/ui_stage_chest_menu_tutorial.h"
#include "ui/tutorials/ui_talent_collection_menu_tutorial.h"
#include "ui/tutorials/ui_unit_card_upgrade_menu_tutorial.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

// A tutorial's dimmer lies over the menu and its popups, under the element the tap mark lifts.
constexpr int kDimmerDrawOrder = UITutorialTap::LIFTED_DRAW_ORDER - 100;
// The wait and then the length of the skip button's pop, both handed to UIButtonDelayAppear by
// AddTutorialView.
constexpr float kSkipAppearDelay = 0.3f;
constexpr float kSkipAppearSeconds = 0.25f;

// References to a node and two components that outlive this small struct. Callers take
// &view.skipButton, which is the address of the component itself and not of a member here, so the
// pointer stays good after the local view is gone.
struct TutorialView {
    Node& node;
    Image& dimmer;
    UIButtonClick& skipButton;
};

// An inactive view: the dimmer, which takes every press the lifted element does not, and the skip button
// in the bottom corner, above the tab bar.
TutorialView AddTutorialView(Node& parent, const char* name, const Theme& theme) {
    Node& node = AddRectChild(parent, name).Stretch().GetNode();
    RectTransform& dimmerRect = AddRectChild(node, "Background").Stretch();
    // The dimmer gets its own draw order because it must cover popups that are drawn elsewhere in
    // the tree; its place among its siblings would not be enough for that.
    dimmerRect.SetDrawOrder(kDimmerDrawOrder);
    Image& dimmer = dimmerRect.GetNode().AddComponent<Image>();
    dimmer.SetColor(theme.ink.WithAlpha(0.45f));
    kit::ButtonParts skip = kit::AddButton(node, "SkipButton", theme, Ramp::Grey, {220, 90}, "Skip");
    // Same draw order as the lifted element, 100 above the dimmer. At a lower order than the
    // dimmer the button would lie beneath it, and the dimmer would take its presses.
    skip.rect.Place({1, 0}, {-150, 250}, {220, 90}).SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
    UIButtonClick& skipClick = skip.rect.GetNode().AddComponent<UIButtonClick>(skip.button);
    // It pops in a moment after it shows, and takes no tap before, so that a finger already on its way to
    // the step's own target does not skip the tutorial by chance.
    skip.rect.GetNode().AddComponent<UIButtonDelayAppear>(skipClick, kSkipAppearDelay, kSkipAppearSeconds);
    // Switched off separately from the view: activating the view's node brings up the dimmer but
    // leaves the button hidden until its own node is activated as well.
    skip.rect.GetNode().SetActive(false);
    node.SetActive(false);
    return {node, dimmer, skipClick};
}

// Throws when the reference resolves to nothing, so a tutorial is not created without the feature
// it belongs to. The second argument goes into the message and nowhere else: "shop" gives "the
// menu's shop tutorial needs its feature in content/menu_tutorials/". Callers reach this after
// their parts were found, so a missing feature goes unreported while the tutorial's widgets are
// missing too.
std::string GuidOf(const Ref<FeatureItemData>& feature, const char* what) {
    if (const FeatureItemData* data = feature.Get())
        return data->Guid();
    throw di::Error(fmt::format("the menu's {} tutorial needs its feature in content/menu_tutorials/", what));
}

// The reference returned is to the object behind the pointer, not to the local vector, so it
// outlives this call.
const MenuTutorialsConfig& TutorialsConfig(di::Container& container) {
    const std::vector<const MenuTutorialsConfig*> all =
        container.Resolve<ContentDatabase>().All<MenuTutorialsConfig>();
    // Both none and several are errors: with two configs the message ends in "there are 2", rather
    // than one of them being picked by load order. The check also keeps front() off an empty
    // vector, which would be undefined.
    if (all.size() != 1)
        throw di::Error(fmt::format(
            "the menu needs exactly one MenuTutorialsConfig in content, and there are {}", all.size()));
    return *all.front();
}

// A null root, a path that leads nowhere and a node without the component all give the same null.
// Callers can thus chain lookups without tests in between and check the results once, just before
// they dereference them.
template <class T>
T* ComponentAt(Node* root, std::string_view path) {
    Node* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}
// Searches by type instead of by path, so it keeps working when the layout between the root and
// the component changes. It suits components of which the subtree holds one; with several, the
// caller has no say in which is returned.
template <class T>
T* ComponentBelow(Node* root) {
    return root != nullptr ? root->GetComponentInChildren<T>() : nullptr;
}

// Gives the rectangle a tutorial can point at, while ClickAt gives the press it can listen to. The
// two may sit on different nodes: a tab's rectangle is on "Gear" but its press on "Gear/Button",
// so the paths are passed separately.
RectTransform* RectAt(Node* root, std::string_view path) {
    Node* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<RectTransform>() : nullptr;
}
// Null unless the node at exactly this path carries the click component itself; a click on a child
// of that node does not count.
UIButtonClick* ClickAt(Node* root, std::string_view path) {
    Node* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr ? node->GetComponent<UIButtonClick>() : nullptr;
}

// The first node of that name at any depth below the root.
Node* FindNamed(Node& root, std::string_view name) {
    // The root's own name is not compared, so a search for a name the root bears can still find a
    // node below it.
    Node* found = nullptr;
    root.ForEachChild([&](Node& child) {
        // The walk over the children has no early exit, so this test is what keeps the first match
        // from being overwritten by a later one. The order is depth first: with children A and X,
        // where A holds another X, the X inside A is returned, since A's subtree is finished
        // before the next sibling is looked at.
        if (found == nullptr)
            found = child.Name() == name ? &child : FindNamed(child, name);
    });
    return found;
}

// The rectangle and the press of the first node of that name at any depth below the root.
RectTransform* RectNamed(Node* root, std::string_view name) {
    // The search stops at the first node with the name, even if that node lacks the component.
    // Another node of the same name further on is not tried, and the result is null.
    Node* node = root != nullptr ? FindNamed(*root, name) : nullptr;
    return node != nullptr ? node->GetComponent<RectTransform>() : nullptr;
}
// Runs the same search as RectNamed, so for one root and name both answer from the same node,
// provided the tree has not changed in between.
UIButtonClick* ClickNamed(Node* root, std::string_view name) {
    Node* node = root != nullptr ? FindNamed(*root, name) : nullptr;
    return node != nullptr ? node->GetComponent<UIButtonClick>() : nullptr;
}

// Hands over the two dependencies that the constructors do not take, and returns the same object
// so that the call can wrap AddComponent inside push_back. A new tutorial has to go through here
// before it joins the list, or it reaches the controller without them.
template <class T>
T& Injected(T& tutorial, di::Container& container) {
    tutorial.Inject(container.Resolve<MenuTutorialSystem>(), container.Resolve<UIProjectHolder>());
    return tutorial;
}

using Tutorials = std::vector<UIBaseMenuTutorial*>;

// The gear page's tutorials: talents, the equipment and its upgrades.
void BuildGearTutorials(Node& holder, const MenuTutorialTargets& targets, const MenuTutorialsConfig& config,
                        const Theme& theme, di::Container& container, Tutorials& tutorials) {
    // These lookups run before the null checks further down, which works because the helpers
    // accept a null root and pass null on.
    RectTransform* gearTab = RectAt(targets.tabBar, "Gear");
    UIButtonClick* gearTabClick = ClickAt(targets.tabBar, "Gear/Button");
    RectTransform* equipmentTab = RectNamed(targets.gearPage, "EquipmentTab");
    UIButtonClick* equipmentTabClick = ClickNamed(targets.gearPage, "EquipmentTab");
    RectTransform* talentsTab = RectNamed(targets.gearPage, "TalentsTab");
    UIButtonClick* talentsTabClick = ClickNamed(targets.gearPage, "TalentsTab");
    // The tab and the page are needed by the three tutorials of this function, so without them
    // none of the three is built.
    if (gearTab == nullptr || gearTabClick == nullptr || targets.gearPage == nullptr)
        return;

    auto* talentPanel = ComponentBelow<UITalentCollectionPanel>(targets.gearPage);
    // Searched below the talent panel and not below the whole page, so that a "DrawButton"
    // elsewhere on the gear page cannot be taken for this one.
    Node* drawButton = talentPanel != nullptr ? FindNamed(talentPanel->GetNode(), "DrawButton") : nullptr;
    // The button's rectangle is tested here because the parts below dereference it; finding the
    // node does not prove that it has one.
    if (talentsTab && talentsTabClick && talentPanel && drawButton &&
        drawButton->GetComponent<RectTransform>()) {
        TutorialView view = AddTutorialView(holder, "UITalentCollectionMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UITalentCollectionMenuTutorial>(
                          GuidOf(config.TalentCollectionTutorial(), "talents"), &view.skipButton,
                          UITalentCollectionMenuTutorial::Parts{*targets.gearPage, *gearTab, *gearTabClick,
                                                                *talentsTab, *talentsTabClick, *talentPanel,
                                                                *drawButton->GetComponent<RectTransform>()},
                          UITalentCollectionMenuTutorial::Systems{container.Resolve<TalentCollectionSystem>(),
                                                                  container.Resolve<InventorySystem>()}),
                      container));
    }

    // Ends the two equipment tutorials. The talents tutorial above, if it was built, is already in
    // the list and stays there.
    if (!equipmentTab || !equipmentTabClick || !targets.equipmentInfo)
        return;
    // Both equipment tutorials take their buttons from this one info popup, the first its equip
    // button, the second its level up and close buttons.
    Node& info = targets.equipmentInfo->GetNode();
    RectTransform* equip = RectNamed(&info, "EquipButton");
    UIButtonClick* equipClick = ClickNamed(&info, "EquipButton");
    // Tested apart from the upgrade tutorial below, so either can exist without the other: a popup
    // with an equip button but no level up button still gets this one.
    if (targets.equipmentInventory && equip && equipClick) {
        TutorialView view = AddTutorialView(holder, "UIEquipmentMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIEquipmentMenuTutorial>(
                          GuidOf(config.EquipmentTutorial(), "equipment"), &view.skipButton,
                          UIEquipmentMenuTutorial::Parts{*targets.gearPage, *gearTab, *gearTabClick,
                                                         *equipmentTab, *equipmentTabClick,
                                                         *targets.equipmentInventory, *equip, *equipClick}),
                      container));
    }
    RectTransform* levelUp = RectNamed(&info, "LevelUpButton");
    UIButtonClick* levelUpClick = ClickNamed(&info, "LevelUpButton");
    RectTransform* close = RectNamed(&info, "CloseButton");
    UIButtonClick* closeClick = ClickNamed(&info, "CloseButton");
    // This one works from the equipped slots where the one above works from the inventory, so a
    // missing inventory view does not prevent it.
    if (targets.equipmentSlots && levelUp && levelUpClick && close && closeClick) {
        TutorialView view = AddTutorialView(holder, "UIEquipmentUpgradeMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIEquipmentUpgradeMenuTutorial>(
                          GuidOf(config.EquipmentUpgradeTutorial(), "equipment upgrade"), &view.skipButton,
                          UIEquipmentUpgradeMenuTutorial::Parts{
                              *targets.gearPage, *gearTab, *gearTabClick, *equipmentTab, *equipmentTabClick,
                              *targets.equipmentSlots, targets.equipmentSlots->Slots(), *levelUp,
                              *levelUpClick, *close, *closeClick}),
                      container));
    }
}

// The first chest of the shop's chest row as the shop tutorial draws it, with its result's popup.
UIShopTutorialChestTarget ChestTarget(Node& shopPage, UIBasePopup* rewardPopup, bool cardPack) {
    // Returned as it is, with its default values, when there is no slot or no popup. The caller
    // does not test for that and builds the shop tutorial all the same.
    UIShopTutorialChestTarget target;
    // The walk covers the row's direct children and passes over those without a UIChestSlot, such
    // as a spacer or a heading, so the first real slot is taken even if it is not the first child.
    Node* row = FindNamed(shopPage, "ChestRow");
    UIChestSlot* slot = nullptr;
    if (row != nullptr)
        row->ForEachChild([&slot](Node& child) {
            if (slot == nullptr)
                slot = child.GetComponent<UIChestSlot>();
        });
    if (slot == nullptr || rewardPopup == nullptr)
        return target;
    // Points at the slot's chest rather than at a copy made here, so the target depends on the
    // slot staying alive.
    target.chestData = &slot->Chest();
    target.chestIconContainer = RectAt(&slot->GetNode(), "ChestImage");
    target.chestDrawButtonContainer = RectAt(&slot->GetNode(), "SpendAllKeysButton");
    target.chestDrawButtonClick = ClickAt(&slot->GetNode(), "SpendAllKeysButton");
    target.rewardPopup = rewardPopup;
    // One of the two result views is filled and the other keeps its default. The flag must agree
    // with the popup passed in: a card pack popup searched for the chest animation would give null
    // unless it held that as well.
    if (cardPack)
        target.cardPackResultView =
            ComponentBelow<UIRewardCardPackAnimationMultiple>(&rewardPopup->GetNode());
    else
        target.chestResultView = ComponentBelow<UIRewardChestAnimationMultiple>(&rewardPopup->GetNode());
    return target;
}

// The player upgrades and the shop.
void BuildUpgradeAndShopTutorials(Node& holder, const MenuTutorialTargets& targets,
                                  const MenuTutorialsConfig& config, const Theme& theme,
                                  di::Container& container, Tutorials& tutorials) {
    RectTransform* homeTab = RectAt(targets.tabBar, "Battle");
    UIButtonClick* homeTabClick = ClickAt(targets.tabBar, "Battle/Button");
    UIPlayerUpgradesPanel* panel = targets.upgradesPanel;
    // The full path picks out the panel's own viewport. Changing the panel's frame or body nodes
    // means changing this string too, or the upgrades tutorial is no longer built.
    auto* scroll =
        panel != nullptr ? ComponentAt<ScrollView>(&panel->GetNode(), "Frame/Body/Viewport") : nullptr;
    auto* message = ComponentBelow<UIPlayerUpgradeMessage>(panel != nullptr ? &panel->GetNode() : nullptr);
    // Taken from the message's own node, not from below it, so the close-on-outside-click
    // component has to sit right beside the message component.
    auto* outside = message != nullptr ? message->GetNode().GetComponent<UICloseOnOutsideClick>() : nullptr;
    UIButtonClick* buyClick = message != nullptr ? ClickAt(&message->GetNode(), "UpgradeButton") : nullptr;
    // The parts are passed on as references, so each pointer dereferenced below has to appear in
    // this test. Whoever adds a part must add it here as well.
    if (homeTab && homeTabClick && targets.homePage && targets.upgradesButton && panel && scroll && message &&
        outside && buyClick) {
        TutorialView view = AddTutorialView(holder, "UIPlayerUpgradeMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIPlayerUpgradeMenuTutorial>(
                          GuidOf(config.PlayerUpgradeTutorial(), "player upgrades"), &view.skipButton,
                          UIPlayerUpgradeMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick,
                                                             *targets.upgradesButton, *panel, *scroll,
                                                             *message, *outside, *buyClick},
                          UIPlayerUpgradeMenuTutorial::Systems{container.Resolve<PlayerUpgradesSystem>(),
                                                               container.Resolve<InventorySystem>()}),
                      container));
    }

    RectTransform* shopTab = RectAt(targets.tabBar, "Shop");
    auto* shopPage = ComponentBelow<UIShopPage>(targets.shopPage);
    auto* shopScroll = ComponentBelow<ScrollView>(targets.shopPage);
    // Finding shopPage also proves that targets.shopPage is not null, as ComponentBelow gives null
    // for a null root; the dereferences below rely on that. The tab's press is not looked up,
    // since this tutorial's parts take its rectangle alone.
    if (shopTab && shopPage && shopScroll && targets.navigation) {
        const CardPackVariantProvider& cohort = container.Resolve<CardPackVariantProvider>();
        // The shop shows the chests or, in cohort A, the card packs: its first slot is the one drawn.
        UIShopTutorialChestTarget control, cohortA;
        // The cohort is read once, while the menu is built, and decides which target is filled. In
        // cohort A the card pack popup goes into cohortA and control keeps its defaults; otherwise
        // the chest popup goes into control. The tutorial receives both targets together with the
        // provider.
        if (cohort.IsCohortA())
            cohortA = ChestTarget(*targets.shopPage,
                                  targets.navigation->ResolvePopup(MenuPopup::RewardCardPack), true);
        else
            control = ChestTarget(*targets.shopPage, targets.navigation->ResolvePopup(MenuPopup::RewardChest),
                                  false);
        TutorialView view = AddTutorialView(holder, "UIShopMenuTutorial", theme);
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIShopMenuTutorial>(
                GuidOf(config.ShopTutorial(), "shop"), &view.skipButton,
                UIShopMenuTutorial::Parts{*shopTab, *shopPage, *shopScroll, view.dimmer, control, cohortA},
                UIShopMenuTutorial::Systems{container.Resolve<InventorySystem>(), cohort}),
            container));
    }
}

// The hero cards tutorial's overlay: its own dimmer, a press catcher that keeps the lifted cards from
// being pressed, the three tips and the continue button, all hidden until the cards tab shows.
struct HeroCardsOverlay {
    Node& overlay;
    // Pointers because an array cannot hold references; AddHeroCardsOverlay fills the three
    // entries even when there are fewer texts.
    Node* tips[3];
    UIButtonClick& continueButton;
};
HeroCardsOverlay AddHeroCardsOverlay(Node& tutorial, const Theme& theme,
                                     const std::vector<std::string>& texts) {
    // A child of the tutorial's node with its own active flag, so the tutorial's view can be
    // showing while this overlay is still hidden.
    Node& overlay = AddRectChild(tutorial, "TutorialOverlay").Stretch().GetNode();
    RectTransform& dim = AddRectChild(overlay, "Dimmer").Stretch();
    dim.SetDrawOrder(kDimmerDrawOrder);
    dim.GetNode().AddComponent<Image>().SetColor(theme.ink.WithAlpha(0.6f));
    RectTransform& catcher = AddRectChild(overlay, "PressCatcher").Stretch();
    // Ten above LIFTED_DRAW_ORDER minus the cards' offset, and so still below the tips and the
    // continue button as long as that offset is larger than 10. If the offset were 50, the catcher
    // would lie 40 below the lifted order. Placed at the lifted order or above, it would compete
    // with the continue button for presses.
    catcher.SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER -
                         UIHeroCardsTutorial::CARD_DRAW_ORDER_BELOW_LIFTED + 10);
    // Fully transparent: the image is there to receive presses, not to be seen, and without it the
    // node would have nothing for a press to hit.
    catcher.GetNode().AddComponent<Image>().SetColor(Color::Clear());
    Node* tips[3] = {nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < 3; ++i) {
        // The config may hold any number of texts. With two, Tip3 is still made, with empty words,
        // and a fourth text is ignored. The offsets -880 and -1080 lie 200 apart, which leaves 20
        // between two pills 180 high.
        RectTransform& tip = kit::AddPill(overlay, fmt::format("Tip{}", i + 1), theme,
                                          i < texts.size() ? texts[i] : std::string(), TextRole::Sentence);
        // Over the hero's bonuses, clear of the cards below: the second tip comes under the first, which
        // stays; the third takes the first one's place.
        tip.Place({0.5f, 1}, {0, i == 1 ? -1080.0f : -880.0f}, {900, 180});
        tip.SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
        // Opaque, so that the dimmed bonuses beneath do not show through the words.
        tip.GetNode().GetComponent<Image>()->SetSprite("ui/well");
        // The style is read, changed in one field and set again, so the font, size and colour
        // chosen by the pill are kept. A tip is a whole sentence and needs to wrap within its 900
        // width.
        if (Node* text = tip.GetNode().Find("Text"))
            if (auto* label = text->GetComponent<Text>()) {
                TextStyle style = label->Style();
                style.overflow = TextOverflow::Wrap;
                label->SetStyle(style);
            }
        tip.GetNode().SetActive(false);
        tips[i] = &tip.GetNode();
    }
    kit::ButtonParts next = kit::AddButton(overlay, "TapToContinueButton", theme, Ramp::Green, {400, 130},
                                           "CONTINUE", TextRole::MainButton);
    next.rect.Place({0.5f, 0}, {0, 250}, {400, 130}).SetDrawOrder(UITutorialTap::LIFTED_DRAW_ORDER);
    UIButtonClick& nextClick = next.rect.GetNode().AddComponent<UIButtonClick>(next.button);
    // Hidden by itself in addition to the overlay, as the tips are, so that showing the overlay
    // does not bring up the button at once.
    next.rect.GetNode().SetActive(false);
    overlay.SetActive(false);
    return {overlay, {tips[0], tips[1], tips[2]}, nextClick};
}

// The card screens' tutorials: the hero cards, hero select, hero upgrade and unit card upgrade.
void BuildCardTutorials(Node& holder, const MenuTutorialTargets& targets, const MenuTutorialsConfig& config,
                        const Theme& theme, di::Container& container, Tutorials& tutorials) {
    Node* page = targets.cardsPage;
    RectTransform* cardsNav = RectAt(targets.tabBar, "Cards");
    // The page, the tab and the navigation are used by the four card tutorials, so none is built
    // without them. The navigation is needed this early because the popups are resolved through it
    // below.
    if (page == nullptr || cardsNav == nullptr || targets.navigation == nullptr)
        return;
    const CardPackVariantProvider* cohort = &container.Resolve<CardPackVariantProvider>();
    // The navigation hands out base popups. The cast gives null both for a missing popup and for
    // one of another type, and the test below covers either case.
    auto* heroPopup =
        dynamic_cast<UIHeroControlPopup*>(targets.navigation->ResolvePopup(MenuPopup::HeroControl));
    // Kept as the base type, since the code below uses the popup itself and its node and nothing
    // specific to unit cards.
    UIBasePopup* cardPopup = targets.navigation->ResolvePopup(MenuPopup::UnitCardControl);
    auto* heroes = ComponentBelow<UIHeroInventoryView>(page);
    auto* slots = ComponentBelow<UIHeroSlotView>(page);
    auto* unitCards = ComponentBelow<UIGroupedUnitCardInventoryView>(page);
    // The first "Grid" at any depth of the page is taken as the hero grid. Another node of that
    // name placed earlier in the tree would be found instead, and the hero tutorials would point
    // at the wrong container.
    Node* heroGrid = FindNamed(*page, "Grid");
    Node* heroesHalf = FindNamed(*page, "HeroesView");
    auto* heroesTab = ComponentAt<Toggle>(page, "Tabs/Heroes");
    auto* cardsTab = ComponentAt<Toggle>(page, "Tabs/Cards");
    // One test for the whole group: a missing unit card view, for example, also drops the hero
    // tutorials that do not use it.
    if (!heroPopup || !cardPopup || !heroes || !slots || !unitCards || !heroGrid || !heroesHalf ||
        !heroesTab || !cardsTab)
        return;
    Node& hero = heroPopup->GetNode();

    {
        TutorialView view = AddTutorialView(holder, "UIHeroCardsTutorial", theme);
        HeroCardsOverlay overlay = AddHeroCardsOverlay(view.node, theme, config.HeroCardsTips());
        // The targets are pointers, not references. Those tested above are known to be set, while
        // the paths looked up below go in as they come, null included, without dropping the
        // tutorial.
        UIHeroCardsTutorial::CohortTargets control;
        control.targetPage = heroesHalf;
        control.targetNavigationButtonContainer = cardsNav;
        control.heroInventoryView = heroes;
        control.collectibleRootContainer = heroGrid;
        control.popup = heroPopup;
        control.cardsTab = RectAt(&hero, "Frame/Body/Tabs/Cards");
        control.tapToContinueButton = &overlay.continueButton;
        control.tutorialOverlay = &overlay.overlay;
        control.heroImageContainer = RectAt(&hero, "Frame/Body/Card");
        control.cardsContainer = hero.Find("Frame/Body/CardsContainer/List/UIHeroUnitCardInventoryView");
        control.firstTipContainer = overlay.tips[0];
        control.secondTipContainer = overlay.tips[1];
        control.thirdTipContainer = overlay.tips[2];
        // One set of targets is supplied, with std::nullopt in the place of a second, while the
        // shop tutorial receives two. The cohort provider is passed along all the same.
        tutorials.push_back(&Injected(view.node.AddComponent<UIHeroCardsTutorial>(
                                          GuidOf(config.HeroCardsTutorial(), "hero cards"), &view.skipButton,
                                          control, std::nullopt, view.dimmer, cohort),
                                      container));
    }

    // The emptiness test comes first because front() on an empty vector is undefined. Without
    // slots the hero select tutorial is still built, with a null slot button, whereas the hero
    // upgrade tutorial further down is skipped.
    UIHeroSlot* firstSlot = slots->HeroSlots().empty() ? nullptr : slots->HeroSlots().front();
    // The first slot's hero: pressed while a hero is being placed, it takes that hero. A free slot fills
    // itself, so the slots are full when a hero waits to be placed.
    Node* place = firstSlot != nullptr ? FindNamed(firstSlot->GetNode(), "Hero") : nullptr;
    {
        TutorialView view = AddTutorialView(holder, "UIHeroSelectMenuTutorial", theme);
        UIHeroSelectMenuTutorial::CohortTargets control;
        control.targetPage = page;
        control.targetNavigationButtonContainer = cardsNav;
        control.heroTab = heroesTab;
        control.heroTabContainer = RectAt(page, "Tabs/Heroes");
        control.heroInventoryView = heroes;
        control.collectibleRootContainer = heroGrid;
        control.heroSlotButtonContainer = place != nullptr ? place->GetComponent<RectTransform>() : nullptr;
        // The press is searched for below the "Hero" node, while the rectangle comes from the node
        // itself, so the button may be nested inside the hero's picture.
        control.heroSlotButtonClick =
            place != nullptr ? place->GetComponentInChildren<UIButtonClick>() : nullptr;
        control.selectButtonContainer = RectAt(&hero, "Frame/Body/SelectButton");
        control.selectButtonClick = ClickAt(&hero, "Frame/Body/SelectButton");
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIHeroSelectMenuTutorial>(
                GuidOf(config.HeroSelectTutorial(), "hero select"), &view.skipButton, control, std::nullopt,
                UIHeroSelectMenuTutorial::Systems{container.Resolve<FeatureUnlockSystem>(),
                                                  container.Resolve<FeatureUnlockConfig>(), cohort}),
            container));
    }

    RectTransform* upgrade = RectAt(&hero, "Frame/Body/UpgradeContainer/UpgradeButton");
    UIButtonClick* upgradeClick = ClickAt(&hero, "Frame/Body/UpgradeContainer/UpgradeButton");
    RectTransform* close = RectAt(&hero, "Frame/CloseButton");
    UIButtonClick* closeClick = ClickAt(&hero, "Frame/CloseButton");
    RectTransform* homeTab = RectAt(targets.tabBar, "Battle");
    UIButtonClick* homeTabClick = ClickAt(targets.tabBar, "Battle/Button");
    RectTransform* play = RectAt(targets.homePage, "PlayButton");
    UIButtonClick* playClick = ClickAt(targets.homePage, "PlayButton");
    // The parent of the first slot serves as the container of the row. With no slots it is null,
    // and the test below then leaves the hero upgrade tutorial out.
    Node* slotRow = firstSlot != nullptr ? firstSlot->GetNode().Parent() : nullptr;
    // The path leads from the cards page through the hero popup to the home page's play button, so
    // parts of three screens have to be present together.
    if (upgrade && upgradeClick && close && closeClick && homeTab && homeTabClick && play && playClick &&
        slotRow) {
        TutorialView view = AddTutorialView(holder, "UIHeroUpgradeMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIHeroUpgradeMenuTutorial>(
                          GuidOf(config.HeroUpgradeTutorial(), "hero upgrade"), &view.skipButton,
                          UIHeroUpgradeMenuTutorial::Parts{
                              *heroesHalf, *cardsNav, *slots, *slotRow, *heroPopup, *upgrade, *upgradeClick,
                              view.dimmer, *close, *closeClick, *homeTab, *homeTabClick, *play, *playClick,
                              page, RectAt(page, "Tabs/Heroes"), ClickAt(targets.tabBar, "Cards/Button")},
                          UIHeroUpgradeMenuTutorial::Systems{container.Resolve<HeroUpgradeAlertSystem>(),
                                                             container.Resolve<HeroSystem>(),
                                                             container.Resolve<InventorySystem>()}),
                      container));
    }

    // May be null. The unit card tutorial is built even so, and its deployed cards container and
    // scroll view are then null.
    Node* cardsHalf = FindNamed(*page, "UnitCardsView");
    {
        TutorialView view = AddTutorialView(holder, "UIUnitCardUpgradeMenuTutorial", theme);
        UIUnitCardUpgradeMenuTutorial::CohortTargets control;
        control.targetPage = page;
        control.targetNavigationButtonContainer = cardsNav;
        control.heroSlotView = slots;
        control.cardsTab = cardsTab;
        control.cardsTabContainer = RectAt(page, "Tabs/Cards");
        control.unitCardInventoryView = unitCards;
        control.deployedCardsContainer =
            cardsHalf != nullptr ? FindNamed(*cardsHalf, "DeployedCards") : nullptr;
        // Searched below the unit cards half and not below the page, so that a scroll view in the
        // heroes half is not returned in its place.
        control.scrollRect = ComponentBelow<ScrollView>(cardsHalf);
        control.popup = cardPopup;
        control.upgradeButtonContainer = RectAt(&cardPopup->GetNode(), "Frame/Body/Footer/UpgradeButton");
        control.upgradeButtonClick = ClickAt(&cardPopup->GetNode(), "Frame/Body/Footer/UpgradeButton");
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIUnitCardUpgradeMenuTutorial>(
                GuidOf(config.UnitCardUpgradeTutorial(), "unit card upgrade"), &view.skipButton, control,
                std::nullopt,
                UIUnitCardUpgradeMenuTutorial::Systems{container.Resolve<UnitCardUpgradeAlertSystem>(),
                                                       container.Resolve<UnitCardSystem>(),
                                                       container.Resolve<InventorySystem>(), cohort}),
            container));
    }
}

}  // namespace

// Has to run after the tab bar, the pages and the popups are built, as it searches them at once
// and does not look again: a widget added later is not picked up. Targets may be null where the
// menu lacks a part. The controller returned is a component of the root, while the tutorials'
// views hang below the other node, so the views must stay alive as long as the controller uses
// them.
MenuTutorialController& BuildMenuTutorials(Node& root, Node& safe, const MenuTutorialTargets& targets,
                                           di::Container& container) {
    const Theme& theme = container.Resolve<Theme>();
    // Resolved before the holder is added, so a wrong number of configs throws while the tree is
    // still untouched.
    const MenuTutorialsConfig& config = TutorialsConfig(container);
    // One common parent for the tutorials' views, stretched over its own parent so that the
    // stretched dimmers inside cover the same area.
    Node& holder = AddRectChild(safe, "UIMenuTutorials").Stretch().GetNode();
    // Pointers that own nothing: the components were added to their view nodes. The order of the
    // blocks and helper calls below is the order in which the controller receives them, starting
    // with the stage chest and ending with the unit card upgrade.
    std::vector<UIBaseMenuTutorial*> tutorials;

    if (targets.stageChestRewardButton != nullptr && targets.stageInfoPanel != nullptr) {
        TutorialView view = AddTutorialView(holder, "UIStageChestMenuTutorial", theme);
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIStageChestMenuTutorial>(
                GuidOf(config.StageChestTutorial(), "stage chest"), &view.skipButton,
                UIStageChestMenuTutorial::Parts{*targets.stageChestRewardButton, *targets.stageInfoPanel}),
            container));
    }

    RectTransform* arenaTab = RectAt(targets.tabBar, "Arena");
    UIButtonClick* arenaTabClick = ClickAt(targets.tabBar, "Arena/Button");
    RectTransform* arenaFight = RectAt(targets.arenaPage, "FightButton");
    UIButtonClick* arenaFightClick = ClickAt(targets.arenaPage, "FightButton");
    // The fight button is looked up from the arena page, so finding it also proves that
    // targets.arenaPage is not null before it is dereferenced below.
    if (arenaTab && arenaTabClick && arenaFight && arenaFightClick) {
        TutorialView view = AddTutorialView(holder, "UIPvpArenaMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIPvpArenaMenuTutorial>(
                          GuidOf(config.PvpArenaTutorial(), "arena"), &view.skipButton,
                          UIPvpArenaMenuTutorial::Parts{*targets.arenaPage, *arenaTab, *arenaTabClick,
                                                        *arenaFight, *arenaFightClick}),
                      container));
    }

    // Looked up once here and used by the endless mode, daily rewards and patrol tutorials.
    // Without the "Battle" tab none of these three is built.
    RectTransform* homeTab = RectAt(targets.tabBar, "Battle");
    UIButtonClick* homeTabClick = ClickAt(targets.tabBar, "Battle/Button");
    RectTransform* floating = RectAt(targets.homePage, "EndlessButton/UIEndlessModeFloatingButton");
    UIButtonClick* floatingClick = ClickAt(targets.homePage, "EndlessButton/UIEndlessModeFloatingButton");
    auto* endlessPopup =
        targets.navigation != nullptr
            ? dynamic_cast<UIEndlessModePopup*>(targets.navigation->ResolvePopup(MenuPopup::EndlessMode))
            : nullptr;
    // The dynamic_cast above turns a popup of another type into null, so this test guards the type
    // as well as the presence.
    if (homeTab && homeTabClick && floating && floatingClick && endlessPopup) {
        TutorialView view = AddTutorialView(holder, "UIEndlessModeMenuTutorial", theme);
        // The tutorial's fight target is the popup's own play button, asked for through its
        // accessor, so it does not depend on a node name as the other lookups here do.
        RectTransform& fight = *endlessPopup->PlayButton().GetNode().GetComponent<RectTransform>();
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIEndlessModeMenuTutorial>(
                GuidOf(config.EndlessModeTutorial(), "endless mode"), &view.skipButton,
                UIEndlessModeMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick, *floating,
                                                 *floatingClick, *endlessPopup, fight, view.dimmer}),
            container));
    }

    RectTransform* dailyButton = RectAt(targets.dailyRewardsSlot, "UIDailyRewardsButton");
    UIButtonClick* dailyClick = ClickAt(targets.dailyRewardsSlot, "UIDailyRewardsButton");
    UIBasePopup* dailyPopup =
        targets.navigation != nullptr ? targets.navigation->ResolvePopup(MenuPopup::DailyRewards) : nullptr;
    if (homeTab && homeTabClick && dailyButton && dailyClick && dailyPopup) {
        TutorialView view = AddTutorialView(holder, "UIDailyRewardsMenuTutorial", theme);
        tutorials.push_back(
            &Injected(view.node.AddComponent<UIDailyRewardsMenuTutorial>(
                          GuidOf(config.DailyRewardsTutorial(), "daily rewards"), &view.skipButton,
                          UIDailyRewardsMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick,
                                                            *dailyButton, *dailyClick, *dailyPopup}),
                      container));
    }

    RectTransform* patrolButton = RectAt(targets.patrolSlot, "UIPatrolRewardsButton");
    UIBasePopup* patrolPopup =
        targets.navigation != nullptr ? targets.navigation->ResolvePopup(MenuPopup::PatrolRewards) : nullptr;
    // The node is searched for once and both components are read from it, so the rectangle and the
    // press are sure to belong to the same claim button.
    Node* claim = patrolPopup != nullptr ? FindNamed(patrolPopup->GetNode(), "ClaimButton") : nullptr;
    RectTransform* claimRect = claim != nullptr ? claim->GetComponent<RectTransform>() : nullptr;
    UIButtonClick* claimClick = claim != nullptr ? claim->GetComponent<UIButtonClick>() : nullptr;
    if (homeTab && homeTabClick && patrolButton && patrolPopup && claimRect && claimClick) {
        TutorialView view = AddTutorialView(holder, "UIPatrolRewardsMenuTutorial", theme);
        tutorials.push_back(&Injected(
            view.node.AddComponent<UIPatrolRewardsMenuTutorial>(
                GuidOf(config.PatrolRewardsTutorial(), "patrol"), &view.skipButton,
                UIPatrolRewardsMenuTutorial::Parts{*targets.homePage, *homeTab, *homeTabClick, *patrolButton,
                                                   *patrolPopup, *claimRect, *claimClick, view.dimmer}),
            container));
    }

    // Each helper appends to the shared list and may add fewer tutorials than it knows, or none;
    // nothing here depends on how many were added.
    BuildGearTutorials(holder, targets, config, theme, container, tutorials);
    BuildUpgradeAndShopTutorials(holder, targets, config, theme, container, tutorials);
    BuildCardTutorials(holder, targets, config, theme, container, tutorials);

    // The list is moved into the controller, so the local vector must not be used after this. It
    // may be empty if no tutorial found its parts, and the controller is added in that case too.
    return root.AddComponent<MenuTutorialController>(
        std::move(tutorials), container.Resolve<MenuTutorialSystem>(), container.Resolve<EventQueueSystem>());
}

}  // namespace quorvane
