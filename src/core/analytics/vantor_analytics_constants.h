#pragma once
// The names that callers share as mission steps, placements, interface types and interface names.

#include <string_view>

namespace quorvane::vantor_analytics {

inline constexpr std::string_view StepSoftFail = "soft_fail";
inline constexpr std::string_view StepRevive = "revive";
inline constexpr std::string_view StepSell = "sell";
inline constexpr std::string_view StepDuel = "duel";
inline constexpr std::string_view StepFight = "fight";
inline constexpr std::string_view StepLevelCard = "level_card";
inline constexpr std::string_view StepRune = "rune";
inline constexpr std::string_view StepMysteryCard = "mystery_card";

inline constexpr std::string_view PlacementHeroUpgrade = "hero_upgrade";
inline constexpr std::string_view PlacementUnitCard = "unit_card";
inline constexpr std::string_view PlacementMysteryShopCard = "mystery_shop_card";
inline constexpr std::string_view PlacementTalentCollection = "talent_collection";
inline constexpr std::string_view PlacementEndlessMode = "endless_mode";
inline constexpr std::string_view PlacementPurchaseEnergy = "purchase_energy";
inline constexpr std::string_view PlacementPurchaseEndlessTickets = "purchase_endless_tickets";
inline constexpr std::string_view PlacementPurchaseArenaScrolls = "purchase_arena_scrolls";
inline constexpr std::string_view PlacementQuickPatrol = "quick_patrol";
inline constexpr std::string_view PlacementNotEnoughCoins = "not_enough_coins";
inline constexpr std::string_view PlacementNotEnoughResources = "not_enough_resources";

inline constexpr std::string_view TypeFree = "free";
inline constexpr std::string_view TypeCoin = "coin";
inline constexpr std::string_view TypeRv = "rv";
inline constexpr std::string_view TypeSkipIt = "skip_it";
inline constexpr std::string_view TypeEconomy = "economy";
inline constexpr std::string_view TypeInterstitial = "interstitial";
inline constexpr std::string_view TypeFloatingButton = "floating_button";
inline constexpr std::string_view TypeMenuButton = "menu_button";
inline constexpr std::string_view TypePopup = "popup";

inline constexpr std::string_view NameDailyReward = "daily_reward";
inline constexpr std::string_view NamePatrol = "patrol";
inline constexpr std::string_view NameCards = "cards";
inline constexpr std::string_view NameShop = "shop";
inline constexpr std::string_view NameInterstitialChoice = "interstitial_choice";
inline constexpr std::string_view NameEndlessMode = "endless_mode";
inline constexpr std::string_view NameEndlessLeaderboard = "endless_leaderboard";

}  // namespace quorvane::vantor_analytics
