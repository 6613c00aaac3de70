/*
 * Composes the game's content, systems and save files in one container over a data folder, so that
 * a test can play a session against real files. The constructor does all the wiring and ends with
 * Start. A test then calls LoadAll, changes the systems through the getters and calls SaveAll.
 * What the factories need but the container is not given here, such as the variants, the cooldowns
 * and the reward system, lives in members of the run and is lent to them by reference. The run
 * must therefore outlive everything taken from it, and a restart is a second run made after the
 * first is gone.
 */
#pragma once
// One run of the game's saves over a data folder, composed as the project composes them: the project's
// content and catalogue, the inventory, the talents over the stages, and every save file with its handler. A
// test makes one run after another over the same folder, as a player starts the game again.

#include "app/content_kinds.h"
#include "app/saves/saves_installer.h"
#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "core/saves/save_integrity.h"
#include "core/saves/save_load_data_service.h"
#include "defs/cards/hero_config.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "defs/items/inventory_item_data.h"
#include "defs/stages/stages_collection.h"
#include "engine/base/clock.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/di/container.h"
#include "engine/platform/platform.h"
#include "engine/tween/tween_runner.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"
#include "meta/economy/cooldown_system.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/energy_config.h"
#include "meta/economy/energy_system.h"
#include "meta/economy/headless_reward_presenter.h"
#include "meta/economy/inventory_system.h"
#include "meta/economy/reward_system.h"
#include "meta/endless/endless_mode_system.h"
#include "meta/endless/endless_ticket_system.h"
#include "meta/equipment/equipment_config.h"
#include "meta/equipment/equipment_system.h"
#include "meta/quests/daily_streak_quest_system.h"
#include "meta/quests/meta_quest_processor_factory.h"
#include "meta/stages/stage_system.h"
#include "meta/talents/talent_collection_config.h"
#include "meta/talents/talent_collection_system.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quorvane::test {

// No hero brings a unit card in these runs.
class NoHeroes final : public IUnitCardHeroes {
  public:
    std::vector<const HeroItemData*> Heroes() const override { return {}; }
    bool IsUnlocked(const HeroItemData&) const override { return false; }
    Event<const HeroItemData&>& OnHeroUnlocked() override { return _unlocked; }

  private:
    // Not raised by this class. It is a member because OnHeroUnlocked hands out a reference, which
    // has to stay valid for as long as a listener may be connected.
    Event<const HeroItemData&> _unlocked;
};

// The control cohort: no endless bonus.
class NoEndlessCohort final : public EndlessCohortRewards {
  public:
    bool IsCohortA() const override { return false; }
    Rewards GetMilestoneBonusRewards(int) const override { return {}; }
    std::optional<Rewards> TryGetPlacementRewardOverride(int) const override { return std::nullopt; }
};

// Economy events go nowhere here.
class UnreportedEconomy final : public EconomyAnalytics {
  public:
    void TrackEconomy(const EconomyEvent&) override {}
    void TrackEconomy(const EconomyEvent&, const Rewards&) override {}
    void TrackEconomy(const EconomyEvent&, const Price&) override {}
    std::string CurrentLocation() const override { return ""; }
};

// Owns one session from composition to disposal. The order of the members matters in both
// directions: several are built from ones declared above them, and the container's factories reach
// back into them through this.
class SavesRun {
  public:
    explicit SavesRun(const std::string& dataFolder, const TimeZone* zone = nullptr) : content(kinds) {
        // The content was constructed on a registry that was still empty, so the kinds have to be
        // in it before Load reads definitions by kind.
        RegisterContentKinds(kinds);
        // A constructor cannot use the ASSERT macros, so the result is kept for the test to check.
        // If a kind has no definition, the at(0) calls below throw std::out_of_range before the
        // test gets that far.
        loaded = content.Load(QUORVANE_TEST_CONTENT);
        PlatformOptions options;
        options.dataFolder = dataFolder;
        options.headless = true;
        options.logToFile = false;
        platform = std::make_unique<Platform>(options);
        project.Instance(*platform);
        // The catalogue as the project binds it: the content's one collection, handed out as const.
        project.Instance(const_cast<InventoryCollection&>(*content.All<InventoryCollection>().at(0)));
        project.Single<InventorySystem>();
        project.Instance(const_cast<StagesCollection&>(*content.All<StagesCollection>().at(0)));
        project.Single<StageSystem>();
        // The type argument binds the stub under the interface, which is what a system asking for
        // EconomyAnalytics looks up.
        project.Instance<EconomyAnalytics>(economy);
        project.Instance(const_cast<TalentCollectionConfig&>(*content.All<TalentCollectionConfig>().at(0)));
        project.Single<TalentCollectionSystem>();
        project.Instance(const_cast<EquipmentConfig&>(*content.All<EquipmentConfig>().at(0)));
        project.Single<EquipmentSystem>();
        // The heroes as the project composes them, over the content's hero config, in the control cohort.
        project.Instance(const_cast<HeroConfig&>(*content.All<HeroConfig>().at(0)));
        // Both are made before the container starts, because the factories below dereference the
        // variant provider and would find a null pointer if they ran earlier.
        abTests = std::make_unique<ABTestService>(remote, platform->Prefs(), delays);
        variants = std::make_unique<CardPackVariantProvider>(*abTests);
        // The variant provider is a member that is not bound here, so the factory passes it by
        // hand and takes only the config and the inventory from the container.
        project.Single<HeroSystem>().FromMethod([this](di::Container& c) {
            return std::make_unique<HeroSystem>(c.Resolve<HeroConfig>(), c.Resolve<InventorySystem>(),
                                                economy, *variants);
        });
        // The unit cards as the project composes them, over the content's configs, in the control cohort.
        project.Instance(const_cast<UnitCardConfig&>(*content.All<UnitCardConfig>().at(0)));
        // Built on the same variant provider as the hero system, so heroes and unit cards agree on
        // the cohort. The unit card factory dereferences it, so it must exist before that factory
        // runs.
        resolver = std::make_unique<UnitCardProgressionResolver>(
            *variants, *content.All<UnitCardConfig>().at(0), *content.All<UnitCardCohortConfig>().at(0),
            *content.All<ModifiersCohortConfig>().at(0));
        project.Single<UnitCardSystem>().FromMethod([this](di::Container& c) {
            return std::make_unique<UnitCardSystem>(c.Resolve<UnitCardConfig>(), c.Resolve<InventorySystem>(),
                                                    heroes, *resolver,
                                                    *content.All<UnitCardCohortConfig>().at(0), economy);
        });
        // The endless mode over the content's config, its rewards granted with nothing shown.
        const EnergyConfig& energyConfig = *content.All<EnergyConfig>().at(0);
        project.Instance(const_cast<EndlessModeConfig&>(*content.All<EndlessModeConfig>().at(0)));
        project.Single<EndlessTicketSystem>();
        // Besides making the endless mode, this factory fills the energy and rewards members.
        // Energy comes first because the reward system is constructed on it, and both stay null
        // until the endless mode is first resolved.
        project.Single<EndlessModeSystem>().FromMethod([this, &energyConfig](di::Container& c) {
            energy = std::make_unique<EnergySystem>(energyConfig, c.Resolve<InventorySystem>(), economy,
                                                    clock, [] { return 0; });
            rewards = std::make_unique<RewardSystem>(c.Resolve<InventorySystem>(), *energy, energyConfig,
                                                     economy, presenter);
            return std::make_unique<EndlessModeSystem>(c.Resolve<EndlessModeConfig>(), *rewards, cooldowns,
                                                       endlessCohort);
        });
        // The streak event over the content's config, granting through the endless mode's reward system.
        project.Instance(const_cast<DailyStreakQuestConfig&>(*content.All<DailyStreakQuestConfig>().at(0)));
        project.Single<DailyStreakQuestSystem>().FromMethod([this](di::Container& c) {
            // Resolved for its side effect only: making the endless mode fills the rewards member.
            // Without this line, a streak system resolved first would dereference a null reward
            // system below.
            c.Resolve<EndlessModeSystem>();
            return std::make_unique<DailyStreakQuestSystem>(c.Resolve<DailyStreakQuestConfig>(), questFactory,
                                                            *rewards, cooldowns, *variants,
                                                            *content.All<UnitCardCohortConfig>().at(0));
        });
        // Installed after every system above is bound and before Start, so the save handlers join
        // a container that already knows the systems they save. A null zone is passed on as it is.
        SavesInstaller saves(*platform, zone);
        project.Install(saves);
        project.Start();
    }
    // Disposes the container while all the members are still alive. Left to the members' own
    // destruction, questFactory would go before project, being declared after it, although the
    // streak system was built with a reference to it.
    ~SavesRun() { project.Dispose(); }

    template <class T>
    T& Get() {
        return project.Resolve<T>();
    }
    void LoadAll() { Get<ISaveLoadDataService>().LoadAll(); }
    void SaveAll() { Get<ISaveLoadDataService>().SaveAll(); }
    InventorySystem& Inventory() { return Get<InventorySystem>(); }
    TalentCollectionSystem& Talents() { return Get<TalentCollectionSystem>(); }
    EquipmentSystem& Equipment() { return Get<EquipmentSystem>(); }
    // The item is dereferenced without a check, so the guid must be one the inventory knows.
    int Held(const std::string& guid) { return Inventory().GetItem(guid)->Amount(); }
    std::vector<SaveIntegrityIssue> Issues() { return Get<SaveIntegrityLog>().TakePending(); }

    // Declared ahead of content, whose constructor takes it.
    KindRegistry kinds;
    ContentDatabase content;

    bool loaded = false;
    std::unique_ptr<Platform> platform;
    UnreportedEconomy economy;
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    std::unique_ptr<ABTestService> abTests;
    std::unique_ptr<CardPackVariantProvider> variants;
    std::unique_ptr<UnitCardProgressionResolver> resolver;
    NoHeroes heroes;
    // Nothing in this class moves the clock, so time stands still in a run unless a test sets it.
    ManualClock clock{DateTime::Never()};
    CooldownSystem cooldowns{clock};
    HeadlessRewardPresenter presenter;
    NoEndlessCohort endlessCohort;
    // This and the reward system are null until the endless mode or the streak system has been
    // resolved once.
    std::unique_ptr<EnergySystem> energy;
    std::unique_ptr<RewardSystem> rewards;
    di::Container project;
    // Built from the container, so it has to follow it in this list.
    MetaQuestProcessorFactory questFactory{project};
};

}  // namespace quorvane::test
