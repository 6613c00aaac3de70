/*
 * Holds the fixed strings that go into analytics reports, grouped by prefix according to the
 * argument they fill. They are compile-time views of string literals, so they can be passed around
 * and kept without any concern for lifetime. GameplayAnalyticsController takes its step names from
 * here, and VantorAnalyticsEvents hands a step name to the SDK as it stands. Editing a text
 * therefore changes what is reported, while renaming a constant does not.
 */
#pragma once
// The names that callers share as mission steps, placements, interface types and interface names.

#include <string_view>

namespace quorvane {

struct VantorAnalyticsConstants {
    // Of the steps, level_card marks a pick from the in-run offers, rune a pick from the boss
    // chest, and mystery_card a claimed shop card.
    static constexpr std::string_view StepSoftFail = "soft_fail";
    static constexpr std::string_view StepRevive = "revive";
    static constexpr std::string_view StepSell = "sell";
    static constexpr std::string_view StepDuel = "duel";
    static constexpr std::string_view StepFight = "fight";
    static constexpr std::string_view StepLevelCard = "level_card";
    static constexpr std::string_view StepRune = "rune";
    static constexpr std::string_view StepMysteryCard = "mystery_card";

    // EconomyEventData carries a placement, which TrackEconomy forwards unchanged.
    static constexpr std::string_view PlacementHeroUpgrade = "hero_upgrade";
    static constexpr std::string_view PlacementUnitCard = "unit_card";
    static constexpr std::string_view PlacementMysteryShopCard = "mystery_shop_card";
    static constexpr std::string_view PlacementTalentCollection = "talent_collection";
    static constexpr std::string_view PlacementEndlessMode = "endless_mode";
    static constexpr std::string_view PlacementPurchaseEnergy = "purchase_energy";
    static constexpr std::string_view PlacementPurchaseEndlessTickets = "purchase_endless_tickets";
    static constexpr std::string_view PlacementPurchaseArenaScrolls = "purchase_arena_scrolls";
    static constexpr std::string_view PlacementQuickPatrol = "quick_patrol";
    static constexpr std::string_view PlacementNotEnoughCoins = "not_enough_coins";
    static constexpr std::string_view PlacementNotEnoughResources = "not_enough_resources";

    // Texts for the uiType argument of TrackUiInteraction and TrackMonetisationClick.
    static constexpr std::string_view TypeFree = "free";
    static constexpr std::string_view TypeCoin = "coin";
    static constexpr std::string_view TypeRv = "rv";
    static constexpr std::string_view TypeSkipIt = "skip_it";
    static constexpr std::string_view TypeEconomy = "economy";
    static constexpr std::string_view TypeInterstitial = "interstitial";
    static constexpr std::string_view TypeFloatingButton = "floating_button";
    static constexpr std::string_view TypeMenuButton = "menu_button";
    static constexpr std::string_view TypePopup = "popup";

    // NameEndlessMode has the same text as PlacementEndlessMode, and ToLowerString returns it for
    // a location too. They fill different fields, so changing one does not call for changing the
    // others.
    static constexpr std::string_view NameDailyReward = "daily_reward";
    static constexpr std::string_view NamePatrol = "patrol";
    static constexpr std::string_view NameCards = "cards";
    static constexpr std::string_view NameShop = "shop";
    static constexpr std::string_view NameInterstitialChoice = "interstitial_choice";
    static constexpr std::string_view NameEndlessMode = "endless_mode";
    static constexpr std::string_view NameEndlessLeaderboard = "endless_leaderboard";
};

}  // namespace quorvane
