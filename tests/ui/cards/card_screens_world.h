#pragma once
// The hero and unit card collections over the card test content, linked the way the project links them,
// with their badges' alert systems, the menu's navigator and queue, and the theme, for the card screens'
// view tests; the ranger, outside the test collection, joins it to bring two of its cards. Nothing is
// started: a test unlocks and places what it needs, then starts the collections.

#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/cards/unit_card_cohort_config.h"
#include "defs/cards/unit_card_config.h"
#include "engine/base/event.h"
#include "engine/platform/temp_folder.h"
#include "engine/widgets/button.h"
#include "meta/cards/hero_alert_systems.h"
#include "meta/cards/hero_world.h"
#include "meta/cards/unit_card_alert_systems.h"
#include "meta/cards/unit_card_heroes.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/cards/card_views.h"
#include "ui/cards/ui_card_alerts.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/menu/ui_menu_scene_navigation.h"
#include "ui/ui_fixture.h"

#include <algorithm>

namespace quorvane::testing {

// The hero collection as the unit cards see it.
class LinkedHeroes final : public IUnitCardHeroes {
  public:
    explicit LinkedHeroes(HeroSystem& heroes) : _heroes(heroes) {
        _forward =
            heroes.OnCollectibleItemUnlocked.Connect([this](HeroItem& hero) { _unlocked(hero.Data()); });
    }
    std::vector<const HeroItemData*> Heroes() const override {
        std::vector<const HeroItemData*> all;
        for (const auto& [guid, hero] : _heroes.Items())
            all.push_back(&hero->Data());
        return all;
    }
    bool IsUnlocked(const HeroItemData& hero) const override {
        const HeroItem* item = _heroes.GetItemByData(hero);
        return item != nullptr && item->IsUnlocked();
    }
    Event<const HeroItemData&>& OnHeroUnlocked() override { return _unlocked; }

  private:
    HeroSystem& _heroes;
    Event<const HeroItemData&> _unlocked;
    Connection _forward;
};

class CardScreensTest : public UITest, public test::HeroWorld {
  protected:
    CardScreensTest() {
        abTests.Initialize();
        variants.Initialize();
        // The one test hero that brings cards of the collection: the rare t1 and r2.
        heroes.AddItem(std::make_unique<HeroItem>(Get<HeroItemData>("hero.ranger")));
        for (const auto& [guid, data] : unitCardConfig.Collection().Items())
            unitCards.AddItem(std::make_unique<UnitCardItem>(*data));
        navigation.Inject(queue, nullptr, nullptr, nullptr);
    }
    // The views hide while the collections still live: hidden popups clear their cards' new marks.
    ~CardScreensTest() override { Canvas().SetActive(false); }

    template <class T>
    const T& Get(const std::string& guid) const {
        const T* found = content.database.Find<T>(guid);
        EXPECT_NE(found, nullptr) << guid;
        return *found;
    }
    // Both collections and their badges, in the project's order.
    void Start() {
        heroes.Initialize();
        heroUpgradeAlerts.Initialize();
        heroNewAlerts.Initialize();
        heroSelectionAlerts.Initialize();
        unitCards.Initialize();
        unitCardUpgradeAlerts.Initialize();
        unitCardNewAlerts.Initialize();
    }
    UnitCardItem& Card(const std::string& name) { return *unitCards.GetItemByGuid("unit_card." + name); }
    void Click(UIButtonClick& button) { button.GetButton().onClick.Raise(); }
    CardAlertSystems Alerts() {
        return {heroUpgradeAlerts, heroSelectionAlerts, heroNewAlerts, unitCardUpgradeAlerts,
                unitCardNewAlerts};
    }
    CardScreenSystems Systems() { return {theme, heroes, unitCards, rarities, navigation}; }

    Theme theme;
    const RarityConfig rarities;
    const UnitCardConfig& unitCardConfig = Get<UnitCardConfig>("unit_card_config.main");
    const UnitCardCohortConfig& cohortA = Get<UnitCardCohortConfig>("cards.cohort_a");
    const ModifiersCohortConfig& cohortB = Get<ModifiersCohortConfig>("modifiers_cohort.b");
    LinkedHeroes linkedHeroes{heroes};
    UnitCardProgressionResolver resolver{variants, unitCardConfig, cohortA, cohortB};
    UnitCardSystem unitCards{unitCardConfig, inventory, linkedHeroes, resolver, cohortA, economy};
    HeroUpgradeAlertSystem heroUpgradeAlerts{heroes, inventory};
    HeroNewAlertSystem heroNewAlerts{heroes};
    HeroSelectionAlertSystem heroSelectionAlerts{content.Config(), heroes};
    UnitCardUpgradeAlertSystem unitCardUpgradeAlerts{unitCards, inventory, variants};
    UnitCardNewAlertSystem unitCardNewAlerts{unitCards};
    EventQueueSystem queue;
    UIMenuSceneNavigation& navigation =
        Canvas().AddChild("Navigation").AddComponent<UIMenuSceneNavigation>(UIMenuSceneNavigation::Parts{});
};

}  // namespace quorvane::testing
