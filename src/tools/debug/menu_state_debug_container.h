/*
 * Declares the menu's options object, which sits between the debug panel and the game systems, and
 * the function that binds it. The object holds references only, so forward declarations suffice
 * here and the systems' headers are needed just in the source file. Its public methods produce the
 * experiment's status texts and run the options that take several ordered steps; the private
 * helpers guard the inventory edits and the save.
 */
#pragma once
// The menu's debug options: inventory amounts, materials and keys, collectibles, progression, the hard and
// endless modes, the arena, debug time, the wipe, notifications, the scripted unlock actions and the
// card-pack experiment's cohort. Where an option is followed by "save" in its comment it saves at once;
// the others reach the save files with the next regular save.

#include "tools/options/debug_options.h"

#include <string>

namespace quorvane {

// A type used here by value or called inline would need its full header in place of a forward
// declaration.
class ABTestCohortReporter;
class ABTestService;
class ApplicationBackgroundSaveService;
class ArenaTicketSystem;
class ArenaUnlockDebugAction;
class CardPackVariantProvider;
class DailyDealsSystem;
class DebuggerConfig;
class EndlessModeSystem;
class EndlessModeUnlockDebugAction;
class EndlessTicketSystem;
class EnergySystem;
class FeatureUnlockConfig;
class HardModeUnlockDebugAction;
class HeroSystem;
class ISaveLoadDataService;
class InventoryItemData;
class InventorySystem;
class LegendaryCardUnlockDebugAction;
class LocalNotificationService;
class MenuTutorialSystem;
class Platform;
class PlayerInstallTracker;
class PlayerLevelSystem;
class Preferences;
class SkipItSystem;
class StageSystem;
class TalentCollectionSystem;
class UnitCardSystem;
// Declared as a struct, unlike the classes above; keep the keyword in step with its definition, as
// some compilers warn about a mismatch.
struct ABTestConfig;

namespace di {
class Container;
}

// Has no state of its own besides what the base class keeps: amounts, stages and variants are read
// from the systems each time. The reference members can't be reseated, so the object can't be
// assigned to.
class MenuStateDebugContainer final : public DebugOptionsContainer {
  public:
    // Takes everything by reference, so no argument can be null and none is owned. A new
    // dependency has to be added here, to the members and to the initialiser list.
    MenuStateDebugContainer(DebugService& debugService, ABTestService& abTestService,
                            const ABTestConfig& abTestConfig, ABTestCohortReporter& abTestCohortReporter,
                            CardPackVariantProvider& cardPackVariantProvider,
                            const DebuggerConfig& debuggerConfig, ISaveLoadDataService& saveLoadDataService,
                            PlayerLevelSystem& playerLevelSystem, InventorySystem& inventorySystem,
                            EnergySystem& energySystem, SkipItSystem& skipItSystem, StageSystem& stageSystem,
                            PlayerInstallTracker& playerInstallTracker, HeroSystem& heroSystem,
                            UnitCardSystem& unitCardSystem, TalentCollectionSystem& talentCollectionSystem,
                            ApplicationBackgroundSaveService& applicationBackgroundSaveService,
                            LocalNotificationService& localNotificationService,
                            EndlessModeSystem& endlessModeSystem, EndlessTicketSystem& endlessTicketSystem,
                            ArenaTicketSystem& arenaTicketSystem,
                            ArenaUnlockDebugAction& arenaUnlockDebugAction,
                            EndlessModeUnlockDebugAction& endlessModeUnlockDebugAction,
                            HardModeUnlockDebugAction& hardModeUnlockDebugAction,
                            LegendaryCardUnlockDebugAction& legendaryCardUnlockDebugAction,
                            MenuTutorialSystem& menuTutorialSystem,
                            const FeatureUnlockConfig& featureUnlockConfig,
                            DailyDealsSystem& dailyDealsSystem, Preferences& preferences, Platform& platform);

    std::string CardPacks();
    // Fixes the key to the card-pack experiment; the general method below does the work for
    // whichever key it is given.
    std::string CardPacksVantorTracking() const { return BuildVantorTrackingStatus(CardPackKey()); }
    std::string BuildVantorTrackingStatus(const std::string& key) const;
    // Changes only the empty string, so "1.4.0" comes back as it is. Being static, it can be used
    // without a container.
    static std::string FormatInstallVersion(const std::string& version) {
        return version.empty() ? "unknown" : version;
    }

    // Stops early if the mode is already unlocked, so it can't be used to queue the tutorial again
    // later.
    void UnlockEndlessModeWithTutorial();
    // Expects one of the variant ids held by the card-pack parser; the text is passed on to the
    // service without a check.
    void OverrideCohort(const std::string& variant);
    // Ends in a request to quit, so callers shouldn't plan further work or saves after it.
    void ClearAllData();

  private:
    static std::string CardPackKey();
    // Null is accepted here and in the two methods below, which lets callers pass config items on
    // without testing them.
    int Amount(const InventoryItemData* item) const;
    void SetItemAmount(const InventoryItemData* item, int amount);
    void AddItemAmount(const InventoryItemData* item, int amount);
    void Save();

    // Members are initialised in the order they're declared, whatever the initialiser list says.
    // Both lists and the constructor's parameters share one order; keep it when adding a member.
    ABTestService& _abTestService;
    const ABTestConfig& _abTestConfig;
    ABTestCohortReporter& _abTestCohortReporter;
    CardPackVariantProvider& _cardPackVariantProvider;
    const DebuggerConfig& _debuggerConfig;
    ISaveLoadDataService& _saveLoadDataService;
    PlayerLevelSystem& _playerLevelSystem;
    InventorySystem& _inventorySystem;
    EnergySystem& _energySystem;
    SkipItSystem& _skipItSystem;
    StageSystem& _stageSystem;
    // Needed only for the tracking text, which compares the install version with the experiment's
    // minimum.
    PlayerInstallTracker& _playerInstallTracker;
    HeroSystem& _heroSystem;
    UnitCardSystem& _unitCardSystem;
    TalentCollectionSystem& _talentCollectionSystem;
    // Used only by the wipe, to stop saving before the data is cleared.
    ApplicationBackgroundSaveService& _applicationBackgroundSaveService;
    LocalNotificationService& _localNotificationService;
    EndlessModeSystem& _endlessModeSystem;
    EndlessTicketSystem& _endlessTicketSystem;
    ArenaTicketSystem& _arenaTicketSystem;
    ArenaUnlockDebugAction& _arenaUnlockDebugAction;
    EndlessModeUnlockDebugAction& _endlessModeUnlockDebugAction;
    HardModeUnlockDebugAction& _hardModeUnlockDebugAction;
    LegendaryCardUnlockDebugAction& _legendaryCardUnlockDebugAction;
    MenuTutorialSystem& _menuTutorialSystem;
    // Read only to find the endless feature whose guid names the tutorial to queue.
    const FeatureUnlockConfig& _featureUnlockConfig;
    DailyDealsSystem& _dailyDealsSystem;
    Preferences& _preferences;
    Platform& _platform;
};

// The menu scene's binding: the options object made at once.
void BindMenuStateDebugContainer(di::Container& container);

}  // namespace quorvane
