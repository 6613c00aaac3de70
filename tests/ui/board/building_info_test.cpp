// The pressed building and the info panel: a press picks the building it began on until it ends, never
// through the interface; the panel's headline and lines for a pressed building and a picked-up card.

#include "board_views_fixture.h"

#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/base_building.h"
#include "battle/combat/battle_clock.h"
#include "defs/abilities/ability_data.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/board/board_slot_views.h"
#include "ui/board/building_hover_controller.h"
#include "ui/board/building_info_provider.h"
#include "ui/board/ui_building_info_view.h"

namespace quorvane::test {
namespace {

// A building card whose in-run card carries more members (its name, its description).
ContentFiles NamedCardFiles(const std::string& guid, const std::string& type, const std::string& more,
                            const std::string& card) {
    // Starts from the standard files of a board card, so that only the in-run card has to be
    // written here.
    ContentFiles files = BoardCardFiles(guid, type, more);
    // The second entry is the in-run card. Only its content is replaced and its path stays. The
    // guid is built from the building's guid, so the "tower" building gets "card.tower".
    files[1].second = "{\"guid\": \"card." + guid +
                      "\", \"$type\": \"AddBuildingUpgrade\", \"baseBuildingData\": \"" + guid + "\", " +
                      card + "}";
    return files;
}

// Three cards for the panel's different headlines: a tower with a display name, a power-up without
// one of its own, and a level-up card that acts on a building already placed.
ContentFiles InfoFiles() {
    const std::string plain = R"("template": "template.plain")";
    // The two level-ups raise different stats, HP for level 2 and DAMAGE for level 3. A test can
    // thus tell from the stat's label which level is being previewed.
    return NamedCardFiles("tower", "TowerBuildingData",
                          plain + R"(, "level2LevelUp": {"upgradeModuleHolder": [
                              {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "HP", "value": 5}]},
                              "level3LevelUp": {"upgradeModuleHolder": [
                              {"$type": "AddStatUnitBuildingUpgradeModule", "statType": "DAMAGE", "value": 7}]})",
                          R"("name": "Archer Tower")") +
           BoardCardFiles("totem", "PowerUpBuildingData", plain) +
           NamedCardFiles("lift", "LevelUpBuildingData", "", R"("name": "Promotion")") +
           PlainBoardFiles(R"("tower", "totem")");
}

// A board with slot views, the hover controller and the info panel. Tests reach the panel in two
// ways: by pressing a building, or by selecting a card and telling the tracker which slot it is
// over.
class BuildingInfo : public BoardViews {
  protected:
    // The provider gets the hand and null for its other five sources, so the texts in these tests
    // come from the cards and the buildings.
    BuildingInfo() : BoardViews(InfoFiles()), provider(hand, nullptr, nullptr, nullptr, nullptr, nullptr) {
        BuildBoardSlotViews(scene.CreateNode("World"), BoardViewLayout{}, {placement, grid, tracker, nullptr},
                            slotLayer, [this](const glm::vec3& w) { return std::optional(Window(w)); });
        // slotLayer is a layer's index, while the controller takes a mask, hence the LayerBit
        // conversion.
        hover = &scene.CreateNode("Hover").AddComponent<BuildingHoverController>(*camera, LayerBit(slotLayer),
                                                                                 hand, nullptr);
        // The connection is released so that counting goes on after the returned handle is gone.
        // hoverChanges then shows how often the event was raised, not just the final state.
        hover->OnHoverStateChanged.Connect([this] { ++hoverChanges; }).Release();
        Node& root = AddRectChild(canvas->GetNode(), "Info").GetNode();
        Text& action = AddRectChild(root, "Action").GetNode().AddComponent<Text>();
        Text& stats = AddRectChild(root, "Stats").GetNode().AddComponent<Text>();
        Text& alert = AddRectChild(root, "Alert").GetNode().AddComponent<Text>();
        // The view sits on the same node that it is given as its root, so the active state of
        // infoRoot tells whether the panel is shown.
        info = &root.AddComponent<UIBuildingInfoView>(UIBuildingInfoView::Parts{root, action, stats, alert},
                                                      tracker, provider, hand, hover);
        infoRoot = &root;
        actionText = &action;
        statsText = &stats;
        Step();
    }
    // Places a building as a player would. PlaceBuilding takes only a position, so the card must
    // be added to the hand and selected first. The slot must accept the building, since the result
    // is dereferenced.
    BaseBuilding& Build(const std::string& guid, GridPosition position) {
        hand.SelectUpgrade(hand.AddPendingBuilding(Card(guid)));
        placement.PlaceBuilding(position);
        Step();
        return *grid.GetSlot(position).Building();
    }
    // Uses the same default layout that the slot views were built with. If the two differed, the
    // presses would miss their slots.
    glm::vec2 SlotCentre(GridPosition position) {
        return Window(SlotWorldPosition(BoardViewLayout{}, position));
    }

    BuildingInfoProvider provider;
    BuildingHoverController* hover = nullptr;
    UIBuildingInfoView* info = nullptr;
    Node* infoRoot = nullptr;
    Text* actionText = nullptr;
    Text* statsText = nullptr;
    int hoverChanges = 0;
};

TEST_F(BuildingInfo, APressPicksTheBuildingItBeganOnUntilItEnds) {
    BaseBuilding& first = Build("tower", {1, 1});
    Build("tower", {3, 3});
    Pointer(PointerPhase::Down, SlotCentre({1, 1}));
    Step();
    // Compared by address, because both buildings come from the same card and share a name.
    EXPECT_EQ(hover->HoveredBuilding(), &first);
    EXPECT_EQ(hoverChanges, 1);
    Pointer(PointerPhase::Move, SlotCentre({3, 3}));
    Step();
    EXPECT_EQ(hover->HoveredBuilding(), &first) << "sliding onto another keeps the first";
    // The release happens over the second building and still clears the first: what ends the pick
    // is the end of the press, not where it ends.
    Pointer(PointerPhase::Up, SlotCentre({3, 3}));
    Step();
    EXPECT_EQ(hover->HoveredBuilding(), nullptr);
    // Two changes in all, one for the press and one for the release. Sliding across raised none.
    EXPECT_EQ(hoverChanges, 2);
}

TEST_F(BuildingInfo, APressOverTheInterfaceOrAnEmptySlotPicksNothing) {
    Build("tower", {2, 2});
    Node& cover = AddRectChild(canvas->GetNode(), "Cover").GetNode();
    // Stretched over the canvas, the image lies above the slot, so the press lands on the
    // interface although a building is below.
    cover.GetComponent<RectTransform>()->Stretch();
    cover.AddComponent<Image>();
    Pointer(PointerPhase::Down, SlotCentre({2, 2}));
    Step();
    EXPECT_EQ(hover->HoveredBuilding(), nullptr);
    Pointer(PointerPhase::Up, SlotCentre({2, 2}));
    // The first press is ended and the cover removed before the second press, so that one can only
    // fail because slot {1, 2} is empty.
    cover.SetActive(false);
    Step();
    Pointer(PointerPhase::Down, SlotCentre({1, 2}));
    Step();
    EXPECT_EQ(hover->HoveredBuilding(), nullptr);
    // A press that picks nothing raises no event either, not even when it is released.
    EXPECT_EQ(hoverChanges, 0);
}

TEST_F(BuildingInfo, APressedBuildingShowsItsNameWithItsLevel) {
    BaseBuilding& tower = Build("tower", {2, 2});
    EXPECT_FALSE(infoRoot->IsActiveSelf()) << "nothing to show";
    // The placement panel shows the view when a building is pressed.
    hover->SetHoveredBuilding(&tower);
    infoRoot->SetActive(true);
    EXPECT_TRUE(infoRoot->IsActiveSelf());
    // The name comes from the in-run card, and a building just placed is at level 1.
    EXPECT_EQ(actionText->GetText(), "Archer Tower Lv. 1");
    tower.Runtime().IncreaseLevel();
    // Asked of the provider directly, since nothing has told the panel to update after the level
    // rose.
    EXPECT_EQ(provider.GetPlacedBuildingName(tower), "Archer Tower Lv. 2");
}

TEST_F(BuildingInfo, ABuildingCardOverItsBuildingPreviewsTheNextLevel) {
    BaseBuilding& tower = Build("tower", {2, 2});
    // The same card as the building on the slot, which makes the headline an upgrade and not a new
    // placement.
    hand.SelectUpgrade(hand.AddPendingBuilding(Card("tower")));
    infoRoot->SetActive(true);
    // The tracker is told directly, so the preview is tested without a pointer or a drag.
    tracker.NotifySlotEntered(grid.GetSlot({2, 2}));
    EXPECT_EQ(actionText->GetText(), "Upgrade Archer Tower");
    const std::string level2 = statsText->GetText();
    EXPECT_NE(level2.find("HP"), std::string::npos) << level2;
    // The level is raised behind the panel's back, so the display is updated by hand. At level 2
    // the preview moves on to level 3, whose stat is DAMAGE, shown as "ATK".
    tower.Runtime().IncreaseLevel();
    info->UpdateDisplay();
    EXPECT_NE(statsText->GetText().find("ATK"), std::string::npos) << statsText->GetText();
    tower.Runtime().IncreaseLevel();
    info->UpdateDisplay();
    EXPECT_EQ(statsText->GetText(), "") << "no level past the third";
}

TEST_F(BuildingInfo, AnActionCardAppliesAndAPowerUpCardShowsItsDescriptionOffTheBoard) {
    Build("tower", {2, 2});
    hand.SelectUpgrade(hand.AddPendingBuilding(Card("lift")));
    infoRoot->SetActive(true);
    tracker.NotifySlotEntered(grid.GetSlot({2, 2}));
    EXPECT_EQ(actionText->GetText(), "Apply Promotion");
    // The slot is left before the next card is selected, so the totem starts off the board.
    tracker.NotifySlotExited(grid.GetSlot({2, 2}));

    hand.SelectUpgrade(hand.AddPendingBuilding(Card("totem")));
    // A null slot means that the card is over no slot.
    EXPECT_EQ(provider.GetStatsText(nullptr), std::nullopt) << "the card has no description of its own";
    EXPECT_EQ(provider.GetStatsText(&grid.GetSlot({1, 1})), std::nullopt)
        << "a power-up card over an empty slot previews nothing";
}

TEST_F(BuildingInfo, APressedTowerListsOnlyItsStatsAboveZero) {
    BaseBuilding& tower = Build("tower", {2, 2});
    // These locals depend on one another in order: the clock on its time, the pools on the clock,
    // the ability on its data and the pools. Being destroyed in reverse, each goes before what it
    // refers to.
    FrameTime clockTime;
    BattleClock clock(clockTime, *scene.Service<TweenRunner>());
    AbilityObjectPoolContainer pools(scene, clock);
    AbilityData data;
    SharedAbility ability(data, pools);
    // Zero is set on purpose for damage and radius, so that the stats exist and are left out for
    // their value.
    ability.AbilityStats().SetBaseStat(AbilityStatType::DAMAGE, 0);
    ability.AbilityStats().SetBaseStat(AbilityStatType::TARGETS_AMOUNT, 2);
    ability.AbilityStats().SetBaseStat(AbilityStatType::RADIUS, 0);
    tower.Runtime().SetMainSharedAbility(&ability);
    EXPECT_EQ(provider.GetPlacedBuildingStats(tower), "Targets: 2") << "no ATK or radius line at 0";
    ability.AbilityStats().SetBaseStat(AbilityStatType::DAMAGE, 4);
    // Damage comes before targets although it was raised last, so the order of the lines does not
    // follow the order of the changes.
    EXPECT_EQ(provider.GetPlacedBuildingStats(tower), "ATK: 4\nTargets: 2");
    // The building outlives this test's local ability, so the pointer is taken back before the
    // ability is destroyed. Without an ability there are no stats at all, and the result is empty
    // instead of a blank text.
    tower.Runtime().SetMainSharedAbility(nullptr);
    EXPECT_EQ(provider.GetPlacedBuildingStats(tower), std::nullopt);
}

TEST(BuildingInfoLines, StatAndPercentLinesReadAsLabelAndValue) {
    EXPECT_EQ(BuildingInfoProvider::StatLine(AbilityStatType::DAMAGE, 12.5f), "ATK: 12.5");
    EXPECT_EQ(BuildingInfoProvider::PercentLine(UnitStatType::DAMAGE_REDUCTION_PERCENT, 0.15f),
              "Damage Reduction: 15%");
    // A half is not rounded up here: 0.125 is 12.5 percent and reads "12%". Plain stat lines keep
    // their decimal, as in "12.5" above.
    EXPECT_EQ(BuildingInfoProvider::PercentLine(UnitStatType::DAMAGE_REDUCTION_PERCENT, 0.125f),
              "Damage Reduction: 12%");
}

}  // namespace
}  // namespace quorvane::test
