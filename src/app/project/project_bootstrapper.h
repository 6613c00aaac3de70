/*
 * Declares the component that carries a start from composed systems to a running game, together
 * with the bundle of references it works on. Resolve gathers the systems out of the container into
 * Collaborators, the constructor copies that bundle, and OnCreated then picks the path to take.
 * The bootstrap methods are separate entry points, one for the game and one for each of two
 * simulators. Nothing here owns a system: the class sees every collaborator through a reference,
 * so the container's objects have to outlive the component.
 */
#pragma once
// Starts the game once the project composition exists: it decides between the ordinary start and the
// economy simulator's, loads every save file, initialises the project's systems in one fixed order and
// enters the first application state by the name of the scene that opened first.
//
// The order matters: every system starts on loaded save data, and saving in the background begins only
// after the last one has started.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace quorvane {

class ABTestCohortReporter;
class ArenaPassSystem;
class ArenaTicketSystem;
class ABTestService;
class AppAnalyticsEvents;
class AppReviewSystem;
class ApplicationBackgroundSaveService;
class ApplicationLifecycleService;
class CardPackInventoryDisplayApplier;
class CardPackVariantProvider;
class EnergySystem;
class EquipmentEquipAlertSystem;
class EquipmentMergeSystem;
class EquipmentUpgradeAlertSystem;
class EndlessModeSystem;
class EndlessRunRestoreResolver;
class EndlessTicketSystem;
class FeatureUnlockSystem;
class GameStateMachine;
class HeroNewAlertSystem;
class HeroSelectionAlertSystem;
class HeroSystem;
class HeroUpgradeAlertSystem;
class IAdsService;
class ISaveLoadDataService;
class LoadingProgressController;
class LocalNotificationService;
class PlayerPowerSystem;
class MetaQuestSystem;
class DailyStreakQuestSystem;
class PlayerInstallTracker;
class PlayerUpgradesSystem;
class ProjectSettings;
class RandomService;
class RewardSystem;
class NotificationService;
class SaveFileStore;
class SaveIntegrityReporter;
class Scene;
class SceneController;
class SceneManager;
class SettingService;
class StageChestSystem;
class StageSystem;
class UnitCardNewAlertSystem;
class UnitCardSystem;
class UnitCardUpgradeAlertSystem;
class ChestAvailableUnitCardProvider;
class DailyDealsSystem;
class DailyRewardsSystem;
class PatrolRewardsSystem;
class QuickPatrolSystem;
class StaticStatSystem;
// Declared with its underlying type, which lets OnSceneLoaded take it by value without the scene
// manager's header. The type named here has to match the one in the enum's definition, or the two
// declarations no longer compile together.
enum class LoadMode : std::uint8_t;
namespace di {
class Container;
}

class ProjectBootstrapper : public Component {
  public:
    // Scene names are plain text, so renaming a scene in the content without changing the constant
    // breaks the match without any compile error.
    static constexpr const char* EconomySimulationScene = "EconomySimulationScene";
    static constexpr const char* UpgradesSimulationScene = "UpgradesSimulationScene";
    static constexpr const char* LogoScene = "AnimatedVantorLogoScene";
    // The toast after a start that found a save file it could not read.
    static constexpr const char* UnreadableSavesText =
        "Some saved progress could not be read. It is kept as it is until the device can read it.";

    // An aggregate of references: every member has to be bound when the struct is made, so a start
    // with one system left out cannot be built. It can be copied but not assigned, because a
    // reference cannot be bound again. Whoever fills it by position has to follow the order of the
    // members, and a new system has to be added in the same place in both.
    struct Collaborators {
        RandomService& randomService;
        ProjectSettings& projectSettings;
        GameStateMachine& gameStateMachine;
        LoadingProgressController& loadingProgressController;
        ISaveLoadDataService& saveLoadDataService;
        SettingService& settingService;
        RewardSystem& rewardSystem;
        EnergySystem& energySystem;
        StageSystem& stageSystem;
        UnitCardSystem& unitCardSystem;
        ChestAvailableUnitCardProvider& chestAvailableUnitCardProvider;
        UnitCardUpgradeAlertSystem& unitCardUpgradeAlertSystem;
        UnitCardNewAlertSystem& unitCardNewAlertSystem;
        StaticStatSystem& staticStatSystem;
        StageChestSystem& stageChestSystem;
        IAdsService& adsService;
        PlayerUpgradesSystem& playerUpgradesSystem;
        FeatureUnlockSystem& featureUnlockSystem;
        EndlessModeSystem& endlessModeSystem;
        EndlessTicketSystem& endlessTicketSystem;
        AppReviewSystem& appReviewSystem;
        EquipmentEquipAlertSystem& equipmentEquipAlertSystem;
        EquipmentUpgradeAlertSystem& equipmentUpgradeAlertSystem;
        EquipmentMergeSystem& equipmentMergeSystem;
        LocalNotificationService& localNotificationService;
        DailyRewardsSystem& dailyRewardsSystem;
        PatrolRewardsSystem& patrolRewardsSystem;
        QuickPatrolSystem& quickPatrolSystem;
        ABTestService& abTestService;
        ABTestCohortReporter& abTestCohortReporter;
        CardPackVariantProvider& cardPackVariantProvider;
        CardPackInventoryDisplayApplier& cardPackInventoryDisplayApplier;
        AppAnalyticsEvents& appAnalyticsEvents;
        SaveIntegrityReporter& saveIntegrityReporter;
        PlayerPowerSystem& playerPowerSystem;
        MetaQuestSystem& metaQuestSystem;
        DailyStreakQuestSystem& dailyStreakQuestSystem;
        HeroSystem& heroSystem;
        HeroUpgradeAlertSystem& heroUpgradeAlertSystem;
        HeroNewAlertSystem& heroNewAlertSystem;
        HeroSelectionAlertSystem& heroSelectionAlertSystem;
        PlayerInstallTracker& playerInstallTracker;
        ApplicationBackgroundSaveService& applicationBackgroundSaveService;
        ApplicationLifecycleService& applicationLifecycleService;
        SceneController& sceneController;
        SceneManager& sceneManager;
        ArenaPassSystem& arenaPassSystem;
        ArenaTicketSystem& arenaTicketSystem;
        DailyDealsSystem& dailyDealsSystem;
        EndlessRunRestoreResolver& endlessRunRestoreResolver;
        SaveFileStore& saveFileStore;
        NotificationService& notificationService;

        // Static, so it needs no existing bundle and leaves the struct an aggregate. It returns by
        // value, which costs only the copying of references.
        static Collaborators Resolve(di::Container& container);
    };

    // Takes the bundle by value and stores a copy, so the caller's bundle may be a temporary; the
    // systems it refers to may not.
    explicit ProjectBootstrapper(Collaborators collaborators) : _c(collaborators) {}

    // The start-up decision.
    void OnCreated() override;

    void Initialize();
    void EnterInitialState();
    void BootstrapSimulation();
    // The upgrades simulator plays on the profile as loaded and never writes it.
    void BootstrapUpgradesSimulation();
    void BootstrapGame();
    // Takes the scene by reference, which rules out a call without one.
    void OnSceneLoaded(Scene& scene, LoadMode mode);

  private:
    Collaborators _c;
    // Kept as a member and not as a local of the method that connects, so the connection can last
    // beyond that call and ends at the latest with the component.
    Connection _sceneLoaded;
};

}  // namespace quorvane
