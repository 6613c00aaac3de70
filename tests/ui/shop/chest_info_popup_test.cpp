/*
 * Checks what the chest info popup lists for a chest, in which order, and how its wording and
 * layout change with the cohort. The fixture builds the popup's nodes by hand and hands it a
 * factory that makes the section views as the popup opens. Tests read the sections through the
 * popup itself, or call the view's static text and card functions, which need no scene. Popup,
 * views and rarity draw all work from one card world, so a cohort, unlock or level set there
 * reaches each of them.
 */
#include "ui/shop/ui_chest_info_popup.h"

#include "defs/cards/hero_config.h"
#include "defs/items/rarity.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/cards/card_world.h"
#include "ui/kit/ui_button_click.h"
#include "ui/ui_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class ChestInfoPopupTest : public UITest {
  protected:
    ChestInfoPopupTest() {
        Node& root = AddRectChild(Canvas(), "UIChestInfoPopup").Stretch().GetNode();
        Node& closeNode = AddImage(root, "Close", {900, 1700}, {120, 120}).GetNode();
        auto& close = closeNode.AddComponent<UIButtonClick>(closeNode.AddComponent<Button>());
        viewport = &AddRectChild(root, "Viewport");
        viewport->Stretch().SetSizeDelta({0, -130});
        Node& content = AddRectChild(viewport->GetNode(), "Content").GetNode();
        title = &AddRectChild(root, "Title").GetNode().AddComponent<Text>();
        duplicates = &AddRectChild(root, "Duplicates").GetNode().AddComponent<Text>();
        // The root goes inactive before the popup is attached, so nothing is on show until a test
        // opens it.
        root.SetActive(false);
        // The 110 is the height the viewport gains in cohort A: its size delta of -130 becomes
        // -130 + 110 = -20. The factory and systems are members with initializers, so they already
        // exist when this constructor body runs.
        popup = &root.AddComponent<UIChestInfoPopup>(
            UIChestInfoPopup::Parts{close, nullptr, content, *viewport, *title, *duplicates, 110, {}},
            factory, systems);
    }

    // Called through the factory, with the popup's content node as parent. The callback that would
    // fill in each card does nothing, so a section gets its texts but no card nodes.
    UIChestContentView& MakeView(Node& parent) {
        Node& node = AddRectChild(parent, "Section").GetNode();
        Image& image = AddRectChild(node, "Rarity").GetNode().AddComponent<Image>();
        Text& rarity = AddRectChild(node, "RarityText").GetNode().AddComponent<Text>();
        Text& info = AddRectChild(node, "Info").GetNode().AddComponent<Text>();
        return node.AddComponent<UIChestContentView>(
            UIChestContentView::Parts{node, image, rarity, info,
                                      [](Node&, UnitCardItem&, const std::string&) {}},
            systems);
    }
    // Opens the popup and copies the sections out before closing it again, because closing
    // destroys the views that hold them. The popup is closed on return but keeps its chest and its
    // title text.
    std::vector<ChestInfoSection> Shown(const ChestData& chest) {
        popup->SetChest(chest);
        popup->OpenPopup();
        std::vector<ChestInfoSection> sections;
        for (const UIChestContentView* view : popup->ContentViews())
            sections.push_back(view->Section());
        popup->ClosePopup();
        return sections;
    }
    void UnlockEveryCard() {
        for (const auto& [guid, item] : world.cards.Items())
            world.cards.UnlockItem(guid);
    }

    // Declaration order matters from here on: the hero config is looked up in the world's
    // database, and the systems bundle takes the world's parts, so the world has to be constructed
    // first.
    test::CardWorld world;
    RarityConfig rarities;
    const HeroConfig& heroConfig = *world.database.Find<HeroConfig>("hero_config.test");
    ChestInfoSystems systems{world.cards, world.heroes,   world.config,  heroConfig,
                             rarities,    world.variants, world.cohortA, world.drops};
    UIChestContentFactory factory{[this](Node& parent) -> UIChestContentView& { return MakeView(parent); }};
    UIChestInfoPopup* popup = nullptr;
    RectTransform* viewport = nullptr;
    Text* title = nullptr;
    Text* duplicates = nullptr;
};

// The parameter is a bare pointer with no length, so the cohort names passed in must be null
// terminated.
class ChestInfoCohortTest : public ChestInfoPopupTest, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Cohorts, ChestInfoCohortTest,
                         ::testing::Values(CardPackVariantParser::Control.data(),
                                           CardPackVariantParser::CohortA.data(),
                                           CardPackVariantParser::CohortB.data()));

// The popup's rows are the table the random rarity draw rolls: the draw's own shares match them.
TEST_P(ChestInfoCohortTest, TheDropRatesShownAreTheSharesOfTheRandomRarityDraw) {
    world.SetCohort(GetParam());
    world.Start();
    UnlockEveryCard();
    const ChestData& pack = world.Chest("pack");
    const std::vector<ChestInfoSection> sections = Shown(pack);
    const std::vector<RarityProbabilityItem> rows = world.drops.GetChestRarityProbabilities(pack);
    std::vector<ChestInfoSection> shown;
    for (const ChestInfoSection& section : sections) {
        // An interval of 0 marks a row with a drop rate. Any other value marks a guarantee, which
        // is kept out of the comparison with the draw.
        if (section.guaranteeInterval == 0) {
            shown.push_back(section);
            continue;
        }
        // A guarantee shows beside the rates only for a rarity the draw never rolls.
        for (const RarityProbabilityItem& row : rows)
            EXPECT_NE(row.rarityType, section.rarity);
    }
    ASSERT_EQ(shown.size(), rows.size());

    std::map<RarityType, int> draws;
    // For independent rolls the standard deviation of a share is at most sqrt(0.25 / 8000), about
    // 0.0056, so the tolerance of 0.02 leaves more than three deviations of room for chance.
    const int rolls = 8000;
    for (int i = 0; i < rolls; ++i)
        ++draws[world.drops.GetRandomChestRarity(pack)];
    float total = 0;
    for (const ChestInfoSection& section : shown) {
        ASSERT_EQ(section.guaranteeInterval, 0);
        total += section.dropPercent;
        // A rarity that never came up is inserted by the map with a count of 0, so it compares as
        // a share of 0.
        const double share = static_cast<double>(draws[section.rarity]) / rolls;
        EXPECT_NEAR(share, section.dropPercent / 100.0, 0.02) << ToString(section.rarity);
    }
    EXPECT_NEAR(total, 100.0f, 0.01f);
    // Highest rarity first.
    for (std::size_t i = 1; i < sections.size(); ++i)
        EXPECT_GE(static_cast<int>(sections[i - 1].rarity), static_cast<int>(sections[i].rarity));

    const bool isCohortA = world.variants.IsCohortA();
    EXPECT_EQ(title->GetText(), isCohortA ? "Packs Info" : "Chest Info");
    // Shown left the popup closed, so it is opened again, with the same chest, to read the parts
    // that depend on the cohort while it is on screen.
    popup->OpenPopup();
    EXPECT_EQ(duplicates->GetNode().IsActiveSelf(), !isCohortA);
    EXPECT_FLOAT_EQ(viewport->SizeDelta().y, isCohortA ? -20.0f : -130.0f);
    popup->ClosePopup();
}

TEST_F(ChestInfoPopupTest, AGuaranteeOfARarityWithoutARowGetsItsOwnSectionAboveTheLowerOnes) {
    world.Start();
    const std::vector<ChestInfoSection> shown = Shown(world.Chest("starter"));
    // Fatal, because the checks below index the sections. Epic has only a guarantee every 3 packs
    // and no rate, yet it still sorts by rarity above rare and common.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].rarity, RarityType::EPIC);
    EXPECT_EQ(shown[0].guaranteeInterval, 3);
    EXPECT_EQ(UIChestContentView::SectionInfoText(shown[0]), "Guaranteed every 3th pack");
    EXPECT_EQ(shown[1].rarity, RarityType::RARE);
    EXPECT_EQ(shown[2].rarity, RarityType::COMMON);
    EXPECT_EQ(UIChestContentView::SectionInfoText(shown[1]), "Drop rate (excluding guaranteed rewards): 50%");
}

// The second opening sets no chest: the popup must remember the one it was given while hidden.
TEST_F(ChestInfoPopupTest, HidingThePopupDestroysItsSectionsAndShowingBuildsThemAgain) {
    world.Start();
    popup->SetChest(world.Chest("pack"));
    popup->OpenPopup();
    const std::size_t sections = popup->ContentViews().size();
    EXPECT_GT(sections, 0u);
    popup->ClosePopup();
    EXPECT_TRUE(popup->ContentViews().empty());
    popup->OpenPopup();
    EXPECT_EQ(popup->ContentViews().size(), sections);
}

// The fixture's commons and the first rares are unlocked from the start; the stage cards are not.
TEST_F(ChestInfoPopupTest, EachDroppableCardSharesItsSectionAndALockedCardSaysWhatUnlocksIt) {
    world.SetCohort(CardPackVariantParser::CohortA.data());
    world.Start();
    // At its highest level the card can no longer drop, which leaves c2 alone to share the common
    // rate.
    world.Card("c1").SetLevel(world.cards.GetMaxLevel(world.Card("c1")));
    const ChestData& pack = world.Chest("pack");
    std::map<std::string, std::string> notes;
    // These sections are written by hand, so the expected notes follow from the numbers here: 20
    // over one common gives 20%, and 30 over two unlocked rares gives 15% each.
    for (const ChestInfoSection& section : {ChestInfoSection{RarityType::COMMON, 20, 0, "20", 0},
                                            ChestInfoSection{RarityType::RARE, 30, 0, "30", 1}})
        for (const ChestInfoCard& card : UIChestContentView::BuildCards(pack, section, systems))
            notes[card.card->Data().Guid()] = card.info;
    EXPECT_EQ(notes["unit_card.c1"], "Max");
    EXPECT_EQ(notes["unit_card.c2"], "20%");  // the only droppable common takes the whole share
    EXPECT_EQ(notes["unit_card.r1"], "15%");
    EXPECT_EQ(notes["unit_card.r2"], "15%");
    // Both lookups ask whether the note starts with the word. A card absent from the section
    // yields an empty note, which matches neither and fails.
    for (const char* locked : {"unit_card.s1", "unit_card.s2"})
        EXPECT_TRUE(notes[locked].rfind("Stage ", 0) == 0 || notes[locked].rfind("Unlock ", 0) == 0)
            << notes[locked];

    // With a rate of 0 and an interval of 10, an unlocked card names the pack that guarantees it
    // instead of a percentage. Locked cards are passed over, since their note tells how to unlock
    // them.
    const ChestInfoSection guaranteed{RarityType::EPIC, 0, 10, {}, -1};
    for (const ChestInfoCard& card : UIChestContentView::BuildCards(pack, guaranteed, systems)) {
        if (card.card->IsUnlocked()) {
            EXPECT_EQ(card.info, "10th Pack") << card.card->Data().Guid();
        }
    }
}

// The cohort changes after the world has started, so the text must look it up on each call. The
// number is the chest's guarantee interval for the rarity: 10 for epic, 30 for legendary.
TEST_F(ChestInfoPopupTest, TheGuaranteedUnlockTextNamesTheChestOutsideCohortAAndThePackInIt) {
    world.Start();
    EXPECT_EQ(UIChestContentView::GuaranteedUnlockText(world.Chest("pack"), RarityType::EPIC, systems),
              "10th Chest");
    world.SetCohort(CardPackVariantParser::CohortA.data());
    EXPECT_EQ(UIChestContentView::GuaranteedUnlockText(world.Chest("pack"), RarityType::EPIC, systems),
              "10th Pack");
    EXPECT_EQ(UIChestContentView::GuaranteedUnlockText(world.Chest("pack"), RarityType::LEGENDARY, systems),
              "30th Pack");
}

}  // namespace
}  // namespace quorvane::testing
