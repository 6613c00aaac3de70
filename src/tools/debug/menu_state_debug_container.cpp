/*
 * Fills the menu's debug panel and carries out what its options do. The constructor adds number
 * fields, buttons and text lines whose lambdas call the game systems when the panel uses them, so
 * no value is cached here, and it ends with a single Register(). Inventory edits pass through
 * small helpers that ignore null items and items the inventory doesn't hold. Some options call
 * Save() straight after their change, while others leave that to a later save. The experiment
 * options override the card-pack variant in the A/B test service, and two text lines report which
 * variant is active and how far its tracking has got.
 */
#include "tools/debug/menu_state_debug_container.h"

#include "core/notifications/local_notification_service.h"
#include "core/remote_config/ab_test_cohort_reporter.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/remote_config/remote_config_records.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/save_load_data_service.h"
#include "core/time/time_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/debug/debugger_config.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "meta/arena/arena_ticket_system.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/inventory_item.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/skip_it_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/player/player_install_tracker.h"
#include "meta/player/player_level_system.h"
#include "meta/shop/daily_deals_system.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_system.h"
#include "meta/tutorials/menu_tutorial_system.h"
#include "tools/debug/debug_service.h"
#include "tools/debug/scripted_unlock_actions.h"

#include <fmt/format.h>

#include <climits>
#include <vector>

namespace quorvane {
namespace {

// The number is part of the label text and nothing here computes from it. Materials and keys both
// carry 02 yet stay separate categories, because the whole string is passed as the category.
constexpr const char* kInventory = "01. Inventory";
constexpr const char* kMaterials = "02. Materials";
constexpr const char* kKeys = "02. Keys";
constexpr const char* kCollectible = "03. Collectible";
constexpr const char* kProgression = "04. Progression";
constexpr const char* kHardMode = "05. Hard Mode";
constexpr const char* kEndless = "06. Endless Mode";
constexpr const char* kArena = "07. Arena";
constexpr const char* kTime = "08. Debug Time";
constexpr const char* kReset = "09. Reset";
constexpr const char* kNotifications = "10. Notifications";
constexpr const char* kAds = "11. Ads";
constexpr const char* kLegendary = "12. Legendary";
constexpr const char* kCardPacks = "15. AB Test - Gatcha / Modifiers";

}  // namespace

// Stores references and owns none of the systems, so each must outlive this object. The options
// below capture this, so the object must also stay at its address for as long as one of them can
// still be called.
MenuStateDebugContainer::MenuStateDebugContainer(
    DebugService& debugService, ABTestService& abTestService, const ABTestConfig& abTestConfig,
    ABTestCohortReporter& abTestCohortReporter, CardPackVariantProvider& cardPackVariantProvider,
    const DebuggerConfig& debuggerConfig, ISaveLoadDataService& saveLoadDataService,
    PlayerLevelSystem& playerLevelSystem, InventorySystem& inventorySystem, EnergySystem& energySystem,
    SkipItSystem& skipItSystem, StageSystem& stageSystem, PlayerInstallTracker& playerInstallTracker,
    HeroSystem& heroSystem, UnitCardSystem& unitCardSystem, TalentCollectionSystem& talentCollectionSystem,
    ApplicationBackgroundSaveService& applicationBackgroundSaveService,
    LocalNotificationService& localNotificationService, EndlessModeSystem& endlessModeSystem,
    EndlessTicketSystem& endlessTicketSystem, ArenaTicketSystem& arenaTicketSystem,
    ArenaUnlockDebugAction& arenaUnlockDebugAction,
    EndlessModeUnlockDebugAction& endlessModeUnlockDebugAction,
    HardModeUnlockDebugAction& hardModeUnlockDebugAction,
    LegendaryCardUnlockDebugAction& legendaryCardUnlockDebugAction, MenuTutorialSystem& menuTutorialSystem,
    const FeatureUnlockConfig& featureUnlockConfig, DailyDealsSystem& dailyDealsSystem,
    Preferences& preferences, Platform& platform)
    : DebugOptionsContainer(debugService),
      _abTestService(abTestService),
      _abTestConfig(abTestConfig),
      _abTestCohortReporter(abTestCohortReporter),
      _cardPackVariantProvider(cardPackVariantProvider),
      _debuggerConfig(debuggerConfig),
      _saveLoadDataService(saveLoadDataService),
      _playerLevelSystem(playerLevelSystem),
      _inventorySystem(inventorySystem),
      _energySystem(energySystem),
      _skipItSystem(skipItSystem),
      _stageSystem(stageSystem),
      _playerInstallTracker(playerInstallTracker),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _talentCollectionSystem(talentCollectionSystem),
      _applicationBackgroundSaveService(applicationBackgroundSaveService),
      _localNotificationService(localNotificationService),
      _endlessModeSystem(endlessModeSystem),
      _endlessTicketSystem(endlessTicketSystem),
      _arenaTicketSystem(arenaTicketSystem),
      _arenaUnlockDebugAction(arenaUnlockDebugAction),
      _endlessModeUnlockDebugAction(endlessModeUnlockDebugAction),
      _hardModeUnlockDebugAction(hardModeUnlockDebugAction),
      _legendaryCardUnlockDebugAction(legendaryCardUnlockDebugAction),
      _menuTutorialSystem(menuTutorialSystem),
      _featureUnlockConfig(featureUnlockConfig),
      _dailyDealsSystem(dailyDealsSystem),
      _preferences(preferences),
      _platform(platform) {
    const DebuggerConfig& config = _debuggerConfig;
    // Builds the getter and setter for one inventory item. The inner lambdas copy the item pointer
    // instead of referring to this helper's parameter, which is gone once the call returns. A null
    // item is allowed: its field reads 0 and ignores edits.
    const auto itemAmount = [this](const InventoryItemData* item) {
        return std::pair{[this, item] { return Amount(item); },
                         [this, item](int value) { SetItemAmount(item, value); }};
    };
    // The getter is used a second time for AllInventory below, so it must not be moved into the
    // AddNumber call.
    auto [moneyGet, moneySet] = itemAmount(config.MoneyItemData());
    AddNumber(kInventory, "Money", moneyGet, moneySet, 0, INT_MAX);
    auto [gemGet, gemSet] = itemAmount(config.GemItemData());
    AddNumber(kInventory, "Gems", gemGet, gemSet, 0, INT_MAX);
    // Energy has its own system, so it bypasses the item helpers, and its field is limited to 30
    // where the other currencies go up to INT_MAX.
    AddNumber(
        kInventory, "Energy", [this] { return _energySystem.EnergyAmount(); },
        [this](int value) { _energySystem.SetAmount(value); }, 0, 30);
    AddNumber(
        kInventory, "SkipIts", [this] { return _skipItSystem.Amount(); },
        [this](int value) { _skipItSystem.SetAmount(value); }, 0, INT_MAX, "Skip Its");
    // One field stands for many items: it shows the money amount as a sample, but an edit writes
    // the same value to each configured item. Entering 500 sets each held item to 500, whatever it
    // had before, and skips those without an inventory entry.
    AddNumber(kInventory, "AllInventory", moneyGet, [this](int value) {
        for (const Ref<InventoryItemData>& item : _debuggerConfig.AllInventoryItems())
            SetItemAmount(item.Get(), value);
    });
    auto [darkGet, darkSet] = itemAmount(config.DarkStarItemData());
    AddNumber(kInventory, "DarkStars", darkGet, darkSet, 0, INT_MAX);
    auto [heroGet, heroSet] = itemAmount(config.HeroMaterialItemData());
    AddNumber(kInventory, "HeroMaterial", heroGet, heroSet, 0, INT_MAX, "Hero Material");

    // Adds on top of the current amount, so a material at 250 goes to 1250 after one press and
    // 2250 after two.
    AddButton(kMaterials, "AddMaterials", [this] {
        for (const Ref<InventoryItemData>& item : _debuggerConfig.Materials())
            AddItemAmount(item.Get(), 1000);
    });
    // Writes zero instead of subtracting, so the result doesn't depend on how often materials were
    // added.
    AddButton(kMaterials, "RemoveMaterials", [this] {
        for (const Ref<InventoryItemData>& item : _debuggerConfig.Materials())
            SetItemAmount(item.Get(), 0);
    });
    AddButton(kKeys, "AddKeys", [this] {
        for (const Ref<InventoryItemData>& item : _debuggerConfig.Keys())
            AddItemAmount(item.Get(), 10);
    });

    AddButton(
        kCollectible, "UnlockAllHeroes",
        [this] {
            // The guids are copied first so that the walk over Items() has ended before UnlockItem
            // starts changing the system. The card and lock buttons below follow the same two
            // steps.
            std::vector<std::string> guids;
            for (const auto& [guid, hero] : _heroSystem.Items())
                guids.push_back(guid);
            for (const std::string& guid : guids)
                _heroSystem.UnlockItem(guid);
            Save();
        },
        "Unlock Heroes", 0);
    AddButton(
        kCollectible, "UnlockAllCards",
        [this] {
            std::vector<std::string> guids;
            for (const auto& [guid, card] : _unitCardSystem.Items()) {
                // A card qualifies only if it isn't fake and its hero exists and is already
                // unlocked. Unlocking the heroes first therefore widens the list: with one of two
                // heroes unlocked, only that hero's cards are collected. A card without a hero is
                // left out.
                const HeroItemData* hero = card->HeroItem();
                const HeroItem* heroItem = hero != nullptr ? _heroSystem.GetItemByData(*hero) : nullptr;
                if (!card->Data().IsFake() && heroItem != nullptr && heroItem->IsUnlocked())
                    guids.push_back(guid);
            }
            for (const std::string& guid : guids)
                _unitCardSystem.UnlockItem(guid);
            Save();
        },
        "Unlock Cards", 1);
    AddButton(
        kCollectible, "UnlockAllTalents",
        [this] {
            _talentCollectionSystem.UnlockAll();
            Save();
        },
        "Unlock Talents", 2);
    AddButton(
        kCollectible, "MaxLevelHeroes",
        [this] {
            // Works on unlocked heroes only, so locked ones keep their level. Each hero is raised
            // to its own maximum, which is asked for per hero and not assumed to be shared.
            const std::vector<HeroItem*> heroes = _heroSystem.UnlockedItems();
            for (HeroItem* hero : heroes)
                _heroSystem.OverrideLevel(*hero, _heroSystem.GetMaxLevel(*hero));
            Save();
        },
        "Max Heroes", 3);
    AddButton(
        kCollectible, "MaxLevelCards",
        [this] {
            // Fake cards are passed over here too, in line with the unlock button, and locked
            // cards aren't in the list at all.
            const std::vector<UnitCardItem*> cards = _unitCardSystem.UnlockedItems();
            for (UnitCardItem* card : cards)
                if (!card->Data().IsFake())
                    _unitCardSystem.OverrideLevel(*card, _unitCardSystem.GetMaxLevel(*card));
            Save();
        },
        "Max Cards", 4);
    AddButton(
        kCollectible, "MaxLevelTalents",
        [this] {
            _talentCollectionSystem.MaxAll();
            Save();
        },
        "Max Talents", 5);
    AddButton(
        kCollectible, "LockCollectibles",
        [this] {
            // Both guid lists are complete before the first lock, so locking a hero can't disturb
            // the walk over the cards. Talents aren't touched, and this button doesn't call Save()
            // itself.
            std::vector<std::string> heroes, cards;
            for (const auto& [guid, hero] : _heroSystem.Items())
                heroes.push_back(guid);
            for (const auto& [guid, card] : _unitCardSystem.Items())
                cards.push_back(guid);
            for (const std::string& guid : heroes)
                _heroSystem.LockItem(guid);
            for (const std::string& guid : cards)
                _unitCardSystem.LockItem(guid);
        },
        "Lock All", 6);

    // Goes through AddExperience instead of writing a level, granting whatever
    // RequiredExperience() returns at the moment of the press.
    AddButton(kProgression, "PlayerLevelUp",
              [this] { _playerLevelSystem.AddExperience(_playerLevelSystem.RequiredExperience()); });
    // The number is the stage index as the stage system stores it, with no shift by one in either
    // direction. The value shown comes back from the mode data, not from what was typed.
    AddNumber(
        kProgression, "NormalStage",
        [this] { return _stageSystem.GetModeData(StageModeType::NORMAL).LastAvailableIndex; },
        [this](int value) {
            _stageSystem.SetAvailableStageIndex(StageModeType::NORMAL, value);
            Save();
        },
        0, INT_MAX);

    AddButton(
        kHardMode, "UnlockHardMode", [this] { _hardModeUnlockDebugAction.Execute(); }, "Unlock Hard Mode");
    // Hard mode keeps its own mode data, so changing this index leaves the normal stage index
    // alone.
    AddNumber(
        kHardMode, "HardStage",
        [this] { return _stageSystem.GetModeData(StageModeType::HARD).LastAvailableIndex; },
        [this](int value) {
            _stageSystem.SetAvailableStageIndex(StageModeType::HARD, value);
            Save();
        },
        0, INT_MAX, "Hard Stage");

    AddButton(
        kEndless, "UnlockEndlessMode",
        [this] {
            // Without this check a second press would run the unlock action again on a mode that
            // is already open.
            if (!_endlessModeSystem.IsUnlocked())
                _endlessModeUnlockDebugAction.Execute();
        },
        "Unlock Endless Mode");
    AddButton(
        kEndless, "UnlockEndlessModeWithTutorial", [this] { UnlockEndlessModeWithTutorial(); },
        "Unlock Endless Mode + Tutorial");
    AddButton(
        kEndless, "ForceEndlessCycleEnd",
        [this] {
            // The change is made by the endless system and saved in the same press, so a restart
            // right after it still finds the new cycle state.
            _endlessModeSystem.ForceCycleEnd();
            Save();
        },
        "Force Cycle End");
    AddButton(
        kEndless, "ForceEndlessNextDay",
        [this] {
            _endlessModeSystem.ForceNextLeaderboardDay();
            Save();
        },
        "Force Next Day");
    AddNumber(
        kEndless, "EndlessBestWave", [this] { return _endlessModeSystem.BestWaveInCycle(); },
        [this](int value) {
            _endlessModeSystem.SetBestWaveInCycle(value);
            Save();
        },
        0, INT_MAX, "Best Wave");
    // Tickets are limited to 0 to 10 in the field, and each edit is saved at once.
    AddNumber(
        kEndless, "EndlessTickets", [this] { return _endlessTicketSystem.TicketAmount(); },
        [this](int value) {
            _endlessTicketSystem.SetAmount(value);
            Save();
        },
        0, 10, "Tickets");

    AddButton(
        kArena, "UnlockArena", [this] { _arenaUnlockDebugAction.Execute(); }, "Unlock Arena");
    AddNumber(
        kArena, "ArenaTickets", [this] { return _arenaTicketSystem.TicketAmount(); },
        [this](int value) {
            _arenaTicketSystem.SetAmount(value);
            Save();
        },
        0, 10, "Tickets");

    // The time lambdas capture nothing because ShiftTimeBy is static. The buttons only move time
    // forward, by one hour or one day a press; no option here moves it back.
    AddButton(kTime, "AddHour", [] { TimeService::ShiftTimeBy(TimeSpan::FromHours(1)); });
    AddButton(kTime, "AddDay", [] { TimeService::ShiftTimeBy(TimeSpan::FromDays(1)); });
    AddButton(kTime, "RefreshDailyDeals", [this] { _dailyDealsSystem.ForceRefresh(); });
    AddButton(kReset, "ClearAllData", [this] { ClearAllData(); });
    AddButton(kNotifications, "SendTestNotification",
              [this] { _localNotificationService.ScheduleTestNotification(); });
    // Only writes a warning to the log, so a press changes no game state.
    AddButton(kAds, "ShowMediationDebugger",
              [] { log::Warn("[Debug] The advertising stand-in has no mediation debugger to open."); });
    AddButton(
        kLegendary, "UnlockFirstLegendaryCard", [this] { _legendaryCardUnlockDebugAction.Execute(); },
        "Unlock First Legendary Card");

    // Both text lines are callbacks, so they're worked out afresh at each read and follow an
    // override made with the buttons below.
    AddText(
        kCardPacks, "CardPacks", [this] { return CardPacks(); }, "Active Cohort: Gatcha / Modifiers");
    AddText(
        kCardPacks, "CardPacksVantorTracking", [this] { return CardPacksVantorTracking(); },
        "Vantor Tracking");
    // The variant ids come from the parser's own constants, so the stored override is text the
    // parser knows. The button captions are free text and can change without affecting the cohort.
    AddButton(
        kCardPacks, "CardPacks_Control",
        [this] { OverrideCohort(std::string(CardPackVariantParser::Control)); }, "Control");
    AddButton(
        kCardPacks, "CardPacks_CohortA",
        [this] { OverrideCohort(std::string(CardPackVariantParser::CohortA)); }, "Cohort A - New Gatcha");
    AddButton(
        kCardPacks, "CardPacks_CohortB",
        [this] { OverrideCohort(std::string(CardPackVariantParser::CohortB)); }, "Cohort B - New Modifiers");
    AddButton(
        kCardPacks, "CardPacks_AddCardMaterials",
        [this] {
            // Walks all cards, locked or not, and skips those without a material. The grant is per
            // card and not per material, so a material shared by two cards gets 200.
            for (const auto& [guid, card] : _unitCardSystem.Items())
                if (const auto* material = card->Data().CardMaterial())
                    AddItemAmount(material, 100);
        },
        "Add 100 Card Materials");
    // Comes after the last option is added, so that the container is registered with its full
    // list.
    Register();
}

// The one source of the experiment key for the override, the status text and the tracking text, so
// the three can't drift apart.
std::string MenuStateDebugContainer::CardPackKey() {
    return std::string(CardPackVariantParser::Key);
}

// Returns 0 both for a null item and for an item with no inventory entry, so a 0 in the panel
// doesn't tell whether the entry exists.
int MenuStateDebugContainer::Amount(const InventoryItemData* item) const {
    const InventoryItem* held = item != nullptr ? _inventorySystem.GetItem(item->Guid()) : nullptr;
    return held != nullptr ? held->Amount() : 0;
}

// Changes existing entries only and never creates one. For an item the inventory doesn't hold, the
// edit is dropped silently and the field keeps showing 0.
void MenuStateDebugContainer::SetItemAmount(const InventoryItemData* item, int amount) {
    if (item != nullptr && _inventorySystem.GetItem(item->Guid()) != nullptr)
        _inventorySystem.SetAmount(item->Guid(), amount);
}

// Has the same guard as SetItemAmount, but the amount is added to the current one. The bulk
// buttons rely on it to pass over unheld items without stopping their loop.
void MenuStateDebugContainer::AddItemAmount(const InventoryItemData* item, int amount) {
    if (item != nullptr && _inventorySystem.GetItem(item->Guid()) != nullptr)
        _inventorySystem.AddAmount(item->Guid(), amount);
}

// Saves everything through SaveAll(), not just the system that an option has changed, so other
// changes still waiting for a save are written along with it.
void MenuStateDebugContainer::Save() {
    _saveLoadDataService.SaveAll();
}

// Does nothing if the mode is already unlocked, so repeated presses queue no further tutorial. The
// save comes last to cover both the unlock and the pending tutorial. If the config names no
// endless feature, the mode is still unlocked and saved, only without a tutorial.
void MenuStateDebugContainer::UnlockEndlessModeWithTutorial() {
    if (_endlessModeSystem.IsUnlocked())
        return;
    _endlessModeUnlockDebugAction.Execute();
    if (const FeatureItemData* feature = _featureUnlockConfig.EndlessModeFeature().Get())
        _menuTutorialSystem.AddPendingTutorial(feature->Guid());
    Save();
}

// The override has to be in the service before the provider refreshes, since the provider takes
// its variant from there. Saving comes last, after both have changed.
void MenuStateDebugContainer::OverrideCohort(const std::string& variant) {
    _abTestService.OverrideVariant(CardPackKey(), variant);
    PropertyChanged.Raise(std::string());
    _cardPackVariantProvider.RefreshFromService();
    Save();
}

void MenuStateDebugContainer::ClearAllData() {
    // Saving is switched off before the wipe because the systems still hold the old progress in
    // memory, and a background save during the quit could write it back. For the same reason this
    // method must never end with Save(). The quit comes last, so the next launch starts from the
    // cleared data and preferences.
    _applicationBackgroundSaveService.DisableDataSave();
    _saveLoadDataService.ClearData();
    _preferences.DeleteAll();
    _platform.RequestQuit();
}

// Joins two sources: the display name of the variant the provider is using, and a note on where
// the service's value comes from. An overridden variant X gives the provider's display name, then
// " | X (debug override)".
std::string MenuStateDebugContainer::CardPacks() {
    const std::string key = CardPackKey();
    std::string status;
    // The override is tested first, so it is reported as such even when a remote value exists too.
    if (_abTestService.IsOverridden(key)) {
        status = _abTestService.GetVariant(key, "") + " (debug override)";
    } else if (!_abTestService.HasRemoteValue(key)) {
        // No remote value leaves three cases. A variant the service still knows is shown as
        // cached; otherwise a finished fetch means the key wasn't delivered, and an unfinished one
        // means it is too early to tell.
        std::string cached;
        if (_abTestService.TryGetVariant(key, cached))
            status = cached + " (cached, not in this fetch)";
        else if (_abTestService.IsFetched())
            status = "not in experiment (" + key + " missing or empty)";
        else
            status = "no remote config yet";
    } else {
        status = _abTestService.GetVariant(key, "") + " (from experiment)";
    }
    return std::string(CardPackVariantParser::ToDisplayName(_cardPackVariantProvider.Variant())) + " | " +
           status;
}

// Explains why a cohort has or hasn't been reported. The checks run from final to provisional: no
// definition, already reported, too few stages, install version, and then waiting. The first that
// matches decides the text, so a player held back by both gates sees only the stage one.
std::string MenuStateDebugContainer::BuildVantorTrackingStatus(const std::string& key) const {
    const ABTestDefinition* definition = _abTestConfig.GetDefinition(key);
    if (definition == nullptr)
        return "not configured for platform";
    if (_abTestCohortReporter.IsReported(key))
        return "tracked as " + definition->vantorExperimentName;
    // The minimum itself passes. With a minimum of 5, 3 completed stages give "gated: 3/5 stages",
    // while 5 go on to the version check.
    const int completed = _abTestCohortReporter.StagesCompleted();
    if (completed < definition->minStagesCompleted)
        return fmt::format("gated: {}/{} stages", completed, definition->minStagesCompleted);
    const std::string& version = _playerInstallTracker.InstallVersion();
    // Reached only when the stage gate is open and nothing has been reported, so with an eligible
    // version just the remote config is left to wait for.
    if (definition->IsInstallVersionEligible(version))
        return "waiting for remote config";
    // An empty install version is printed as "unknown" by the formatter, so the message never has
    // a gap where the version belongs.
    return "gated: installed " + FormatInstallVersion(version) + " < " + definition->minInstallVersion;
}

// Binds the container as a single shared instance, whose constructor arguments the DI container
// has to supply.
void BindMenuStateDebugContainer(di::Container& container) {
    container.Single<MenuStateDebugContainer>();
}

}  // namespace quorvane
