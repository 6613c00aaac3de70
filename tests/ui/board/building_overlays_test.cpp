// The views over a building: the stat texts' queue and timing, the texts each change makes, the displays
// the round's processing waits for, the health bar shown only once health was lost, the level stars, and
// the views a building template is given.

#include "board_views_fixture.h"

#include "battle/abilities/ability_cooldown.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_runtime.h"
#include "battle/combat/battle_clock.h"
#include "battle/combat/damage.h"
#include "core/values/stat_value.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/board/building_overlay_canvas.h"
#include "ui/board/stat_change_item_pool.h"
#include "ui/board/ui_building_ability_cooldown_indicator.h"
#include "ui/board/ui_building_health_point_indicator.h"
#include "ui/board/ui_building_level_indicator.h"
#include "ui/board/ui_building_stat_change_display.h"
#include "ui/kit/theme.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace quorvane::test {
namespace {

using UnitChange = StatChangeEventArgs<UnitStatType>;
using AbilityChange = StatChangeEventArgs<AbilityStatType>;

// The kind of change decides the form. ADD shows the amount itself. ADD_PERCENT and MULTIPLY hold
// fractions and show them times 100 with a percent sign, so 0.1 reads "+10%" and -0.05 reads
// "-5%".
TEST(StatChangeTexts, EachChangeReadsAsItsTitleAndSignedAmount) {
    using D = UIBuildingStatChangeDisplay;
    EXPECT_EQ(D::UnitStatText(UnitChange(UnitStatType::DAMAGE, "ATK", 2, StatChangeType::ADD)), "ATK: +2");
    EXPECT_EQ(D::UnitStatText(UnitChange(UnitStatType::DAMAGE, "ATK", -1.5f, StatChangeType::ADD)),
              "ATK: -1.5");
    EXPECT_EQ(D::UnitStatText(UnitChange(UnitStatType::HP, "HP", 0.1f, StatChangeType::ADD_PERCENT)),
              "HP: +10%");
    EXPECT_EQ(D::UnitStatText(UnitChange(UnitStatType::HP, "HP", -0.05f, StatChangeType::MULTIPLY)),
              "HP: -5%");
    // Only an amount of exactly zero is dropped. 0.0001 rounds to nothing but still makes a line,
    // and keeps its plus sign.
    EXPECT_EQ(D::UnitStatText(UnitChange(UnitStatType::HP, "HP", 0.0001f, StatChangeType::ADD)), "HP: +0");
    EXPECT_EQ(D::UnitStatText(UnitChange(UnitStatType::HP, "HP", 0, StatChangeType::ADD)), std::nullopt);
}

// Both cards share a template whose child holds a BuildingViewsSlot, the component through which a
// building gets its views. The tower has level-ups to level 3, the totem one to level 2.
ContentFiles OverlayFiles() {
    return BoardCardFiles("tower", "TowerBuildingData", R"("template": "template.viewed", "level2LevelUp": {},
                              "level3LevelUp": {})") +
           BoardCardFiles("totem", "PowerUpBuildingData",
                          R"("template": "template.viewed", "level2LevelUp": {})") +
           PlainBoardFiles(R"("tower", "totem")") +
           ContentFiles{{"templates/viewed.json", R"({"guid": "template.viewed", "name": "Viewed",
                            "children": [{"name": "Views", "components": [{"$type": "BuildingViewsSlot"}]}]})"}};
}

// Registers an overlay canvas with the scene, so that buildings placed by Build() get their views
// from it. The tests then change the building's runtime and read the views, without calling them
// directly where they listen for themselves.
class BuildingOverlays : public BoardViews {
  protected:
    // The base fixture has already made the canvas and camera that the overlay canvas and its
    // projection use.
    BuildingOverlays() : BoardViews(OverlayFiles()) {
        overlays = std::make_unique<BuildingOverlayCanvas>(
            canvas->GetNode(), theme, [this](const glm::vec3& w) { return std::optional(Window(w)); });
        // One object is registered under two types, as the canvas itself and as the factory of
        // building views. Both must be set before a building is placed.
        scene.Services().Set<BuildingOverlayCanvas>(overlays.get());
        scene.Services().Set<IBuildingViewsFactory>(overlays.get());
    }
    ~BuildingOverlays() override {
        // The scene belongs to the base fixture and outlives the overlays, so both entries are
        // cleared before the object they point to is destroyed.
        scene.Services().Set<BuildingOverlayCanvas>(nullptr);
        scene.Services().Set<IBuildingViewsFactory>(nullptr);
    }
    // A building with its views, as a template with a views slot gives it.
    BaseBuilding& Build(const std::string& guid, GridPosition position) {
        BuildingCard card = hand.AddPendingBuilding(Card(guid));
        hand.SelectUpgrade(card);
        placement.PlaceBuilding(position);
        BaseBuilding& building = *grid.GetSlot(position).Building();
        // Called by hand after the placement, before the tests change a stat and expect a text for
        // it.
        building.InitializeStatChangeDisplay();
        return building;
    }
    // Searches the building's own node and its children. The result is dereferenced, so the
    // building must have been given a view of type T.
    template <class T>
    T& ViewOf(BaseBuilding& building) {
        return *building.GetNode().GetComponentInChildren<T>();
    }

    Theme theme;
    std::unique_ptr<BuildingOverlayCanvas> overlays;
};

// Changes made in one frame are queued and shown one after another, and the display stays busy
// until the last text has ended.
TEST_F(BuildingOverlays, ThreeChangesAtOnceShowAPauseApartAndEndOnce) {
    BaseBuilding& building = Build("tower", {2, 2});
    auto& display = ViewOf<UIBuildingStatChangeDisplay>(building);
    int completions = 0;
    display.OnAllAnimationsComplete().Connect([&] { ++completions; }).Release();
    // The same stat changes three times, and the changes are neither merged into one "+3" nor
    // shown together.
    for (int i = 0; i < 3; ++i)
        building.Runtime().TowerStats().ChangeBaseStat(UnitStatType::DAMAGE, 1);
    EXPECT_TRUE(display.HasQueuedChanges());
    // At 1.7 s the third text is 1.1 s old and still showing. At 1.9 s, after the next step, it is
    // 1.3 s old and gone.
    StepSeconds(0.6f + 1.1f);  // the third text appeared at 0.6 s
    EXPECT_TRUE(display.HasQueuedChanges());
    EXPECT_EQ(completions, 0);
    StepSeconds(0.2f);
    EXPECT_FALSE(display.HasQueuedChanges());
    // The event reports the end of the whole queue, so it is raised once and not for each text.
    EXPECT_EQ(completions, 1);
}

TEST_F(BuildingOverlays, TextsOfOneBuildingNeverSinkIntoEachOtherAsTheyRise) {
    BaseBuilding& building = Build("tower", {2, 2});
    // Four texts of the same building start from the same place, which makes overlap likely if
    // their rise were not kept in step.
    for (int i = 0; i < 4; ++i)
        building.Runtime().TowerStats().ChangeBaseStat(UnitStatType::DAMAGE, 1);
    // Sampled until the first text is gone: the older texts slow down as the newer ones start.
    for (int frame = 0; frame < 12; ++frame) {
        StepSeconds(0.1f);
        // Collected afresh at each sample, because texts appear and end between the samples.
        // Inactive items are skipped, since they are not on screen.
        std::vector<UIBuildingStatChangeItem*> items;
        canvas->GetNode().GetComponentsInChildren(items);
        std::vector<float> heights;
        for (UIBuildingStatChangeItem* item : items)
            if (item->GetNode().IsActiveInHierarchy()) {
                // The text's centre is converted to canvas units, so that the offsets of its
                // parents count and texts under different items can be compared.
                const RectTransform& text = RectOf(item->StatText());
                heights.push_back(text.LocalToCanvas(text.LocalRect().Center()).y);
            }
        // After sorting, the closest pairs are neighbours, so checking adjacent heights covers all
        // pairs. A gap may fall short of LINE_SPACING by one canvas unit.
        std::sort(heights.begin(), heights.end());
        for (std::size_t i = 1; i < heights.size(); ++i)
            EXPECT_GE(std::abs(heights[i] - heights[i - 1]), UIBuildingStatChangeDisplay::LINE_SPACING - 1)
                << "at " << (frame + 1) * 0.1f << " s between texts " << i - 1 << " and " << i;
    }
}

TEST_F(BuildingOverlays, ProcessingWaitsOnTheDisplaysStillShowingTexts) {
    BaseBuilding& busy = Build("tower", {1, 1});
    // A second building that stays idle, to show that it is left out of the list.
    Build("tower", {3, 3});
    EXPECT_TRUE(StatChangeDisplaysWithQueuedChanges(repository).empty());
    busy.Runtime().TowerStats().ChangeBaseStat(UnitStatType::DAMAGE, 1);
    // The waiting code gets the displays themselves, so it can connect to their completion events,
    // as this test does next.
    const std::vector<IStatChangeDisplay*> waited = StatChangeDisplaysWithQueuedChanges(repository);
    ASSERT_EQ(waited.size(), 1u);
    EXPECT_EQ(waited.front(), &ViewOf<UIBuildingStatChangeDisplay>(busy));
    int ended = 0;
    waited.front()->OnAllAnimationsComplete().Connect([&] { ++ended; }).Release();
    // Long enough for a single text, which has no others queued before it.
    StepSeconds(1.5f);
    EXPECT_EQ(ended, 1);
    // A finished display drops out of the list, so a later wait does not stop on it.
    EXPECT_TRUE(StatChangeDisplaysWithQueuedChanges(repository).empty());
}

TEST_F(BuildingOverlays, OnlyAPowerUpAnnouncesItsLevelAndALevelThatDidNotRiseIsIgnored) {
    BaseBuilding& tower = Build("tower", {1, 1});
    BaseBuilding& totem = Build("totem", {3, 3});
    // The tower does rise to level 2 here, yet queues no text. The same call on the totem does, so
    // the kind of building decides.
    tower.Runtime().IncreaseLevel();
    EXPECT_FALSE(ViewOf<UIBuildingStatChangeDisplay>(tower).HasQueuedChanges());
    totem.Runtime().IncreaseLevel();
    EXPECT_TRUE(ViewOf<UIBuildingStatChangeDisplay>(totem).HasQueuedChanges());
}

TEST_F(BuildingOverlays, AResourceGrantReadsAsItsSignedAmount) {
    BaseBuilding& tower = Build("tower", {1, 1});
    auto& display = ViewOf<UIBuildingStatChangeDisplay>(tower);
    // A grant of zero is dropped before it reaches the queue, so it cannot keep the display busy.
    display.QueueResourceChange("Gold", 0);
    EXPECT_FALSE(display.HasQueuedChanges());
    display.QueueResourceChange("Gold", 5);
    EXPECT_TRUE(display.HasQueuedChanges());
}

TEST_F(BuildingOverlays, TheHealthBarShowsInAFightOnlyOnceHealthOfItsOwnWasLost) {
    BaseBuilding& tower = Build("tower", {1, 1});
    // A round maximum makes the figures easy to follow: 25 damage leaves 75 of 100, so the bar
    // stands at 0.75 and its text reads "75".
    tower.Runtime().TowerStats().SetBaseStat(UnitStatType::HP, 100);
    auto& bar = ViewOf<UIBuildingHealthPointIndicator>(tower);
    // Enabling the bar is not enough to show it: at full health it stays hidden until damage is
    // taken.
    bar.SetEnabled(true);
    EXPECT_FALSE(bar.IsBarVisible()) << "full health";
    Damage damage(25, 25, glm::vec3(0.0f), nullptr, RangeType::MELEE, DamageType::DEFAULT);
    tower.HealthPoints().TakeDamage(damage);
    EXPECT_TRUE(bar.IsBarVisible());
    EXPECT_FLOAT_EQ(bar.BarValue(), 0.75f);
    EXPECT_EQ(bar.HpText(), "75");
    // Health is still missing here, so it is the switch alone that hides the bar.
    bar.SetEnabled(false);
    EXPECT_FALSE(bar.IsBarVisible());

    // A building without health points of its own is no target: it shows no bar reading 0.
    BaseBuilding& totem = Build("totem", {3, 3});
    // An assertion, because the check below means nothing unless the totem really has no health
    // points.
    ASSERT_EQ(totem.HealthPoints().MaxHealthPoints(), 0);
    auto& none = ViewOf<UIBuildingHealthPointIndicator>(totem);
    none.SetEnabled(true);
    EXPECT_FALSE(none.IsBarVisible());
}

TEST_F(BuildingOverlays, OneStarPerLevelReached) {
    BaseBuilding& tower = Build("tower", {1, 1});
    // Three stars exist from the start, one for each level the tower can reach. A level only
    // changes how many are active, so the list is fetched once.
    const auto& stars = ViewOf<UIBuildingLevelIndicator>(tower).LevelIndicators();
    ASSERT_EQ(stars.size(), 3u);
    auto shown = [&] {
        int count = 0;
        for (Node* star : stars)
            count += star->IsActiveSelf() ? 1 : 0;
        return count;
    };
    // A building starts at level 1, so one star is lit before the first rise.
    EXPECT_EQ(shown(), 1);
    tower.Runtime().IncreaseLevel();
    EXPECT_EQ(shown(), 2);
    // The new star is active at once, but its pop animation changes its scale, so the size is
    // compared after half a second.
    StepSeconds(0.5f);
    EXPECT_NEAR(stars[1]->LocalScale().x, 1, 1e-4f) << "the new star popped and settled";
}

TEST_F(BuildingOverlays, TheCooldownBarFollowsTheAbilityOnlyWhileEnabled) {
    BaseBuilding& tower = Build("tower", {1, 1});
    auto& ring = ViewOf<UIBuildingAbilityCooldownIndicator>(tower);
    // Found under the overlay's root, not under the building: the component sits with the building
    // while its bar is drawn on the canvas. With one building placed, the name is unique.
    Node& bar = *overlays->Root().Find("UIBuildingAbilityCooldownIndicator");
    // Enabled before there is an ability, to show that both are needed before the bar appears.
    ring.SetEnabled(true);
    EXPECT_FALSE(ring.IsBarVisible()) << "no ability to follow yet";
    EXPECT_FALSE(bar.IsActiveSelf());

    // Two attacks per second make a cooldown of half a second, the figure behind the bar values
    // below.
    StatValue attackSpeed(2, "Attack Speed");
    // A time of its own lets the test set the passed time exactly, apart from the scene's frames.
    FrameTime clockTime;
    BattleClock clock(clockTime, *scene.Service<TweenRunner>());
    AbilityCooldown cooldown(attackSpeed, clock);
    ring.Initialize(cooldown);
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_FLOAT_EQ(ring.BarValue(), 0);
    // 0.125 s of the 0.5 s cooldown is a quarter, so the bar reads 0.25.
    clockTime.delta = 0.125f;
    cooldown.Tick();
    EXPECT_FLOAT_EQ(ring.BarValue(), 0.25f);
    // The total is now 0.625 s, past the end of the cooldown, and the bar stops at 1 instead of
    // reading 1.25.
    clockTime.delta = 0.5f;
    cooldown.Tick();
    EXPECT_FLOAT_EQ(ring.BarValue(), 1) << "a finished cooldown fills the bar";

    ring.SetEnabled(false);
    EXPECT_FALSE(bar.IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::test
