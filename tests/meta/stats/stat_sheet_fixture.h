/*
 * Wires a real stat sheet and power system to fake owners, for tests that need no game around
 * them. A test fills the lists in the fakes, then either calls RecalculatePlayerStats or, once the
 * sheet is initialized, raises a fake's event. The sheet reads the lists and writes the four
 * repositories, which the power system and the expectations read. Card, Hero and Equipped build
 * the entries, and Make supplies modifiers that live as long as the test.
 */
#pragma once
// A stat sheet over fake owners of its inputs: heroes with their cards, talents, the upgrade track and the
// equipment, each a plain list that a test fills in before it recalculates.

#include "core/fakes/fake_remote_config.h"
#include "core/remote_config/ab_test_service.h"
#include "core/remote_config/card_pack_variant.h"
#include "defs/stats/player_stat_config.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "engine/tween/tween_runner.h"
#include "meta/stats/ability_static_stats_repository.h"
#include "meta/stats/player_power_system.h"
#include "meta/stats/player_static_stats_repository.h"
#include "meta/stats/stat_sources.h"
#include "meta/stats/static_stat_system.h"
#include "meta/stats/tower_static_stats_repository.h"
#include "meta/stats/unit_static_stats_repository.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace quorvane::test {

// The getter returns a copy, so editing the list changes nothing in the sheet by itself: a
// recalculation or the event has to follow. The other fakes work the same way.
struct FakeCollectibles final : IStatCollectibles {
    std::vector<HeroStats> heroes;
    Event<> changed;
    std::vector<HeroStats> ActiveHeroes() const override { return heroes; }
    Event<>& OnCollectiblesChanged() override { return changed; }
};

struct FakeTalents final : IStatTalents {
    std::vector<const BaseModifier*> modifiers;
    Event<> drawn;
    std::vector<const BaseModifier*> GetUnlockedModifiers() const override { return modifiers; }
    Event<>& OnTalentDrawCompleted() override { return drawn; }
};

// Its event stands for a purchase but carries no data; the sheet has to read the bought list
// again.
struct FakeUpgradeTrack final : IStatUpgradeTrack {
    std::vector<const BaseModifier*> bought;
    Event<> boughtOne;
    std::vector<const BaseModifier*> GetBoughtModifiers() const override { return bought; }
    Event<>& OnUpgradeBought() override { return boughtOne; }
};

struct FakeEquipment final : IStatEquipment {
    std::vector<EquippedItemStats> equipped;
    Event<> changed;
    std::vector<EquippedItemStats> GetEquippedStats() const override { return equipped; }
    Event<>& OnEquippedItemChanged() override { return changed; }
};

// A locked card keeps its modifiers, so that a test can show they are skipped.
inline CardStats Card(bool unlocked, std::vector<const BaseModifier*> modifiers = {}) {
    CardStats card;
    card.unlocked = unlocked;
    card.modifiers = std::move(modifiers);
    return card;
}

// The hero's own modifiers come first and the level multipliers last, so a test of the levels
// alone passes two empty lists.
inline HeroStats Hero(std::vector<const BaseModifier*> modifiers, std::vector<CardStats> cards = {},
                      OrderedMap<UnitStatType, float> unitStatMultipliers = {}) {
    HeroStats hero;
    hero.unitStatMultipliers = std::move(unitStatMultipliers);
    hero.modifiers = std::move(modifiers);
    hero.cards = std::move(cards);
    return hero;
}

// An item gives its main stat directly and its modifiers separately; both reach the sheet.
inline EquippedItemStats Equipped(PlayerStatType mainStat, float mainValue,
                                  std::vector<const BaseModifier*> modifiers = {}) {
    EquippedItemStats item;
    item.mainStat = mainStat;
    item.mainValue = mainValue;
    item.modifiers = std::move(modifiers);
    return item;
}

class StatSheetTest : public ::testing::Test {
  protected:
    // Castle health starts at 1000; armour is configured at 0, so it never counts towards total power.
    PlayerStatConfig config{{{PlayerStatType::HEALTH_POINT, 1000.0f}, {PlayerStatType::ARMOR, 0.0f}}};
    PlayerStatInfoCollection infos;
    // Members are initialized in the order of declaration, so config and infos must stay above
    // this line, and every repository and fake above the sheet that takes it.
    PlayerStaticStatsRepository playerStats{config, infos};
    UnitStaticStatsRepository unitStats;
    AbilityStaticStatsRepository abilityStats;
    TowerStaticStatsRepository towerStats;
    FakeCollectibles collectibles;
    FakeTalents talents;
    FakeUpgradeTrack track;
    FakeEquipment equipment;

    TempFolder folder;
    FileSystem files;
    // The file lies in the temporary folder, which keeps a test run away from real preferences.
    Preferences preferences{files, folder.Path("preferences.json")};
    testing::FakeRemoteConfig remote;
    TweenRunner delays;
    // The real service over a fake remote config; the sheet needs the variants because a variant
    // change also makes it recalculate.
    ABTestService abTests{remote, preferences, delays};
    CardPackVariantProvider variants{abTests};

    // Construction alone computes nothing: a test must call Initialize or RecalculatePlayerStats
    // before it reads a figure.
    StaticStatSystem sheet{playerStats, unitStats, abilityStats, towerStats, collectibles,
                           talents,     track,     equipment,    variants};
    // Declared after the sheet it reads from, and therefore destroyed before it.
    PlayerPowerSystem power{sheet, playerStats, unitStats, config, collectibles};

    // Keeps a modifier alive for the test and hands out its address, as content does.
    template <class Modifier, class... Args>
    const BaseModifier* Make(Args... args) {
        // The vector holds pointers, so when it grows the modifiers stay where they are and
        // addresses handed out earlier remain valid.
        _modifiers.push_back(std::make_shared<Modifier>(args...));
        return _modifiers.back().get();
    }

  private:
    std::vector<std::shared_ptr<BaseModifier>> _modifiers;
};

}  // namespace quorvane::test
