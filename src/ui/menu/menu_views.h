#pragma once
// The menu scene's views, each built in code from the kit: the resource header, the tab bar with its
// pages, the home page, and the menu's own popups. Each returns the parts that the scene wires together,
// so that systems reach their views only through the components put on them.

#include "ui/kit/theme.h"
#include "ui/menu/ui_navigation_feature.h"
#include "ui/rewards/ui_purchase_button.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace quorvane {

class AppReviewSystem;
class EnergySystem;
class FeatureItem;
class IAppReviewService;
class ICardPackCohort;
class InventoryItemData;
class InventorySystem;
class IPlayerPower;
class MenuNotEnoughCoins;
class Image;
class Node;
class PurchaseData;
class RarityConfig;
class RewardSystem;
class RectTransform;
class Text;
class UIActiveCardInfoPopup;
class UIAppReviewPopup;
class UIButtonClick;
class UIEnergyView;
class UIMenuHeader;
class UIMenuSceneNavigation;
class UINavigateShopButton;
class UINotEnoughCoinsPopup;
class UINavigationController;
class UIPurchaseEnergyPopup;
class UIRewardFloating;
class UnitCardItemData;
class VantorAnalyticsEvents;

struct MenuHeaderParts {
    UIMenuHeader& header;
    UIButtonClick& settingsButton;
    Node& energyCounter;
    Node& coinsCounter;
    std::vector<std::string> countedItems;  // the guids that the header always counts
};

// The avatar, energy, gems and coins, and the settings button. Gems and coins follow the held items and
// take their flying rewards; the energy counter's view is added once the navigation exists.
MenuHeaderParts BuildMenuHeader(Node& parent, const Theme& theme, InventorySystem& inventory,
                                UIRewardFloating& floating, const std::string& gemsGuid,
                                const std::string& coinsGuid);
// The coins counter becomes the way to the shop's section that sells coins, while the shop is unlocked.
UINavigateShopButton& AddCoinsShopButton(Node& coinsCounter, const Theme& theme, RectTransform* target,
                                         FeatureItem* shopFeature, UIMenuSceneNavigation& navigation,
                                         VantorAnalyticsEvents& analytics);
UIEnergyView& AddEnergyView(Node& energyCounter, EnergySystem& energy, UIRewardFloating& floating,
                            UIMenuSceneNavigation& navigation);
// The groups that a page of the menu shows in the energy counter's place, built hidden and handed to the
// header, whose page switches them: the skip-it tokens for the shop (none when the catalogue names no
// token), and for the talents the draw's currencies that the header does not count already.
void AddSkipItsCounter(const MenuHeaderParts& header, const Theme& theme, InventorySystem& inventory,
                       const InventoryItemData* skipIt, UIRewardFloating& floating);
void AddTalentCurrencies(const MenuHeaderParts& header, const Theme& theme, InventorySystem& inventory,
                         const std::vector<const InventoryItemData*>& currencies, UIRewardFloating& floating);

// The player's power: its counter at the top of the home page, and the floating change of it, one for
// each card-pack cohort, over every page and popup of the menu.
void BuildPowerViews(Node& homePage, Node& overlay, const Theme& theme, IPlayerPower& power,
                     ICardPackCohort& cohort);

// One tab of the bar; a tab with a feature guid stays locked until the feature unlocks.
struct MenuTab {
    std::string name, icon, featureGuid, featureTitle;
    std::string lockMessage;  // what a tap on the locked tab says
};
struct MenuTabBarParts {
    UINavigationController& controller;
    std::vector<Node*> pages;  // in tab order
};
MenuTabBarParts BuildMenuTabBar(Node& parent, Node& pages, const Theme& theme,
                                const std::vector<MenuTab>& tabs, std::size_t defaultTab,
                                std::size_t arenaTab, INavigationFeatures& features, ICardPackCohort* cohort);
// Puts a red mark on a tab of the bar. It sits on the tab's icon, which a locked tab hides under its
// padlock, so that a tab never asks for a tap it would refuse. Built hidden; the caller's alert shows it.
RectTransform& AddTabBadge(Node& tab, const Theme& theme);

struct HomePageParts {
    Text& stageNumber;
    Text& stageName;
    UIButtonClick& backButton;  // the stage selector's arrows beside the stage's ribbon
    UIButtonClick& nextButton;
    Node& lockMark;  // over the number while the selected stage cannot be played yet
    UIButtonClick& playButton;
    Text& playPrice;
    Image& playEnergyIcon;
    Node& giftSlot;          // where the home page's free gift goes
    Node& upgradesSlot;      // the upgrade track's button
    Node& chestsButtonSlot;  // the stage chest panel's button
    Node& chestsSlot;        // the selected stage's chests
    Node& questSlot;         // the quest chain's strip, under the island
    Node& streakSlot;        // the daily streak event's button
    Node& dailyRewardsSlot;  // the daily rewards' button
    Node& patrolSlot;        // the patrol's button; the offers' button stands below it
};
HomePageParts BuildHomePage(Node& page, const Theme& theme);

// A purchase's button with its price, cooldown, purchases left and badge, bound to the purchase. A
// picture, when given, stands above the price and stays while the purchase cools down.
UIPurchaseButton& AddPurchaseButton(Node& parent, std::string name, const Theme& theme, Ramp ramp,
                                    glm::vec2 size, const PurchaseData& purchase,
                                    const UIPurchaseButton::Systems& systems, std::string picture = {});
// Without a purchase the button waits for UIPurchaseButton::Initialize.
UIPurchaseButton& AddPurchaseButton(Node& parent, std::string name, const Theme& theme, Ramp ramp,
                                    glm::vec2 size, const PurchaseData* purchase,
                                    const UIPurchaseButton::Systems& systems, std::string picture = {});

// A purchase a popup sells, on a button of that ramp.
struct PurchaseOffer {
    const PurchaseData* purchase;
    Ramp ramp;
};
using EnergyOffer = PurchaseOffer;

// The offers of a purchase popup side by side in its body: each a card with its first reward's picture and
// amount over its purchase button; a purchase without rewards shows the fallback picture.
void AddPurchaseOfferCards(Node& body, const Theme& theme, const std::vector<PurchaseOffer>& offers,
                           const UIPurchaseButton::Systems& systems, const std::string& fallbackIcon);
// What the active cards of the card screens are, shown on one of them when there is one to show; the info
// button beside their title queues it.
UIActiveCardInfoPopup& BuildActiveCardInfoPopup(Node& parent, const Theme& theme,
                                                const UnitCardItemData* example,
                                                const RarityConfig& rarities);
UIPurchaseEnergyPopup& BuildPurchaseEnergyPopup(Node& parent, const Theme& theme,
                                                const std::vector<EnergyOffer>& offers,
                                                const UIPurchaseButton::Systems& systems,
                                                VantorAnalyticsEvents& analytics);

UIAppReviewPopup& BuildAppReviewPopup(Node& parent, const Theme& theme, AppReviewSystem& reviews,
                                      IAppReviewService& service);

// The popup offered when a level-up or a draw is short of coins alone: the coins for gems, or the shop,
// which it opens at the given section once the shop is set as its target.
struct NotEnoughCoinsSetup {
    InventorySystem& inventory;
    RewardSystem& rewards;
    const InventoryItemData* coins;
    const InventoryItemData* gems;
    UIMenuSceneNavigation& navigation;
    VantorAnalyticsEvents& analytics;
    const FeatureItem* shopFeature;  // the shop opens from the popup only while it is unlocked
    UIRewardFloating* floating = nullptr;
};
struct MenuNotEnoughCoinsParts {
    UINotEnoughCoinsPopup& popup;
    MenuNotEnoughCoins& actions;
};
MenuNotEnoughCoinsParts BuildNotEnoughCoinsPopup(Node& parent, const Theme& theme,
                                                 const NotEnoughCoinsSetup& setup);

}  // namespace quorvane
