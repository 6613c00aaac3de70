// The damage statistics panel: its number format, its rows and its empty state.

#include "ui/battle/ui_building_damage_stats.h"
#include "battle/battle.h"
#include "battle/combat/target_layers.h"
#include "battle/trackers/building_damage_tracker.h"
#include "battle/trackers/tracked_buildings.h"
#include "defs/buildings/base_building_data.h"
#include "engine/loop/scene_services.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/battle/battle_content.h"
#include "ui/ui_fixture.h"

#include <memory>

namespace quorvane {
namespace {

// The expected texts fix two rules. Below a thousand the value is rounded to a whole number, so
// 12.5 reads "13". From a thousand on it is divided by its unit and keeps one decimal, which is
// dropped when it is zero: 1260 reads "1.3K" but 15040 reads "15K".
TEST(UIBuildingDamageStatsItem, ValuesReadInThousandsAndMillionsWithOneDecimalAtMost) {
    struct Case {
        float value;
        const char* text;
    };
    // 999999 marks the edge between the units: the unit is picked from the unrounded value, so
    // 999.999 thousand rounds to "1000K" and does not become "1M".
    for (const Case& c :
         {Case{0, "0"}, Case{999, "999"}, Case{12.5f, "13"}, Case{1000, "1K"}, Case{1260, "1.3K"},
          Case{15040, "15K"}, Case{999999, "1000K"}, Case{2000000, "2M"}, Case{2450000, "2.5M"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UIBuildingDamageStatsItem::FormatValue(c.value), c.text);
    }
}

// A board with no buildings: the records come from healing counted for a card.
class NoBuildings : public ITrackedBuildingRepository {
  public:
    Event<ITrackedBuilding&>& OnBuildingAdded() override { return added; }
    Event<ITrackedBuilding&>& OnBuildingRemoved() override { return removed; }
    std::vector<ITrackedBuilding*> Buildings() const override { return {}; }
    Event<ITrackedBuilding&> added, removed;
};

// Puts a real tracker over a board without buildings. A test records healing on the tracker, calls
// Open() to build the panel around it, then reads the rows back as strings through Row().
class UIBuildingDamageStatsViewTest : public testing::UITest {
  protected:
    UIBuildingDamageStatsViewTest() {
        // Battle is handed nothing but the scene, so the physics and crowd services are put there
        // before it is built.
        SceneServices& services = *scene.Find("SceneServices")->GetComponent<SceneServices>();
        services.AddPhysics(TargetLayerService::BattleLayers());
        services.AddCrowd({{-20.0f, -20.0f}, {20.0f, 20.0f}});
        battle = std::make_unique<Battle>(scene);
        tracker = std::make_unique<BuildingDamageTracker>(board, battle->EnemyUnits(), battle->PlayerUnits());
        tracker->Initialize();
    }
    ~UIBuildingDamageStatsViewTest() override {
        // The tracker was built on the battle's enemy and player units, and its object still
        // exists when the battle is reset on the next line. It is therefore disposed first.
        tracker->Dispose();
        battle.reset();
    }

    // The guid must name a building card in the battle content, because the lookup's result is
    // dereferenced unchecked.
    const BaseBuildingData& Card(const char* guid) {
        return *testing::BattleContent().Find<BaseBuildingData>(guid);
    }

    // Builds the panel by hand and returns its view. Tests that expect rows record their healing
    // before calling this, so the records already exist when the panel opens.
    UIBuildingDamageStatsView& Open() {
        Node& panel = AddRectChild(Canvas(), "UIBuildingDamageStatsView").GetNode();
        // The panel stays inactive while its parts are added, so the view component has its
        // container, empty state and tracker before the panel becomes active.
        panel.SetActive(false);
        container = &AddRectChild(panel, "Container").GetNode();
        empty = &AddRectChild(panel, "EmptyState").GetNode();
        // The view receives this function as its row factory. The child names given here are the
        // ones Row() looks up, so the two must change together.
        auto item = [](Node& parent) -> UIBuildingDamageStatsItem& {
            Node& row = AddRectChild(parent, "Item").GetNode();
            auto text = [&row](const char* name) -> Text& {
                return AddRectChild(row, name).GetNode().AddComponent<Text>();
            };
            Image& background = AddRectChild(row, "Background").GetNode().AddComponent<Image>();
            Image& icon = AddRectChild(row, "Icon").GetNode().AddComponent<Image>();
            return row.AddComponent<UIBuildingDamageStatsItem>(UIBuildingDamageStatsItem::Parts{
                icon, background, text("Name"), text("DamageDealt"), text("DamageReceived")});
        };
        auto& view = panel.AddComponent<UIBuildingDamageStatsView>(item, *container, *empty, *tracker);
        panel.SetActive(true);
        return view;
    }

    // Joins name, damage dealt and damage received with spaces, and adds " striped" when the row's
    // background node is active. One string comparison thus covers the texts and the striping.
    std::string Row(std::size_t index) const {
        Node& row = container->Child(index);
        return row.Find("Name")->GetComponent<Text>()->GetText() + " " +
               row.Find("DamageDealt")->GetComponent<Text>()->GetText() + " " +
               row.Find("DamageReceived")->GetComponent<Text>()->GetText() +
               (row.Find("Background")->IsActiveSelf() ? " striped" : "");
    }

    NoBuildings board;
    std::unique_ptr<Battle> battle;
    std::unique_ptr<BuildingDamageTracker> tracker;
    Node* container = nullptr;
    Node* empty = nullptr;
};

TEST_F(UIBuildingDamageStatsViewTest, WithNoRecordsOnlyTheEmptyStateShows) {
    Open();
    EXPECT_FALSE(container->IsActiveSelf());
    EXPECT_TRUE(empty->IsActiveSelf());
    EXPECT_EQ(container->ChildCount(), 0u);
}

// The blessing is recorded second but heads the list, since 1260 is more than 350. Healing takes
// the place of the dealt amount with a plus sign, and the received amount stays 0.
TEST_F(UIBuildingDamageStatsViewTest, AHealingCardShowsItsHealingAndRowsAlternateAndPopIn) {
    const BaseBuildingData& shaman = Card("building.shaman_hut");
    const BaseBuildingData& blessing = Card("building.blessing");
    tracker->TrackHealingDone(&shaman, 350);
    tracker->TrackHealingDone(&blessing, 1260);
    Open();
    EXPECT_TRUE(container->IsActiveSelf());
    EXPECT_FALSE(empty->IsActiveSelf());
    ASSERT_EQ(container->ChildCount(), 2u);
    EXPECT_EQ(Row(0), blessing.Name() + " +1.3K 0");
    EXPECT_EQ(Row(1), shaman.Name() + " +350 0 striped");
    // Read before a frame has passed: the row starts at scale 0 and has reached full size 0.4 s
    // later.
    EXPECT_EQ(container->Child(1).LocalScale().x, 0);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(container->Child(1).LocalScale().x, 1);
}

}  // namespace
}  // namespace quorvane
