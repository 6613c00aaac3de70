// The header's groups that a page of the menu switches in the energy counter's place.

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/menu/menu_views.h"
#include "ui/menu/ui_menu_header.h"
#include "ui/progression_ui_fixture.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class MenuHeaderGroupsTest : public UIProgressionTest {
  protected:
    // The parts come from the initializer list, which runs after the base fixture's constructor,
    // so the theme, inventory and floating view it passes on belong to a finished base.
    MenuHeaderGroupsTest()
        : parts(BuildMenuHeader(Canvas(), theme, inventory, *floating, "item.gems", "item.coins")) {}

    // The switched groups are siblings of the energy counter, so they are looked up under its
    // parent.
    Node* Row() { return parts.energyCounter.Parent(); }
    std::string Value(const char* path) {
        Node* node = Row()->Find(path);
        // A missing node gives a text that no counter shows, so the comparison fails with a
        // readable value instead of following a null pointer.
        return node != nullptr ? node->GetComponent<Text>()->GetText() : "<none>";
    }

    MenuHeaderParts parts;
};

TEST_F(MenuHeaderGroupsTest, TheSkipItTokensShowWithTheirPageAndFollowTheCount) {
    // Set before the counter is added, so that 2 is its starting value.
    skipIt.SetAmount(2);
    AddSkipItsCounter(parts, theme, inventory, skipIt.ItemData(), *floating);
    Node* group = Row()->Find("SkipIts");
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->IsActiveSelf()) << "hidden until its page shows it";
    parts.header.ShowSkipIts(true);
    Step();
    EXPECT_TRUE(group->IsActiveInHierarchy());
    EXPECT_EQ(Value("SkipIts/Value"), "2");
    skipIt.TryConsume();
    // The displayed number runs towards the new count over time, so reading it straight after the
    // token is consumed could still give the old value.
    StepSeconds(0.6f);  // the counter counts down to it
    EXPECT_EQ(Value("SkipIts/Value"), "1");
    parts.header.ShowSkipIts(false);
    EXPECT_FALSE(group->IsActiveSelf());
}

TEST_F(MenuHeaderGroupsTest, WithoutATokenInTheCatalogueThereIsNoSkipItGroupToShow) {
    AddSkipItsCounter(parts, theme, inventory, nullptr, *floating);
    // Showing a group that was never added has to be harmless: a null token item adds no group,
    // and this call must not create one.
    parts.header.ShowSkipIts(true);
    EXPECT_EQ(Row()->Find("SkipIts"), nullptr);
}

TEST_F(MenuHeaderGroupsTest, TheTalentGroupCountsOnlyTheDrawCurrenciesTheHeaderLacks) {
    inventory.AddAmount("item.dust", 40);
    AddTalentCurrencies(parts, theme, inventory,
                        {content.Item("item.coins"), content.Item("item.dust"), content.Item("item.skip_it")},
                        *floating);
    Node* group = Row()->Find("TalentCurrencies");
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->IsActiveSelf());
    parts.header.ShowTalentDraws(true);
    Step();
    EXPECT_EQ(Value("TalentCurrencies/item.dust/Value"), "40");
    EXPECT_EQ(group->Find("item.coins"), nullptr) << "the coins have their own counter";
    // Two counters share the energy counter's room, side by side and short of the gems.
    const RectTransform& dust = *group->Find("item.dust")->GetComponent<RectTransform>();
    const RectTransform& tokens = *group->Find("item.skip_it")->GetComponent<RectTransform>();
    const RectTransform& gems = *Row()->Find("Gems")->GetComponent<RectTransform>();
    // Anchored positions are taken as left edges here, so position plus width is the right edge:
    // dust has to end before the tokens begin, and the tokens may at most touch the gems.
    EXPECT_LT(dust.AnchoredPosition().x + dust.SizeDelta().x, tokens.AnchoredPosition().x);
    EXPECT_LE(tokens.AnchoredPosition().x + tokens.SizeDelta().x, gems.AnchoredPosition().x);
    parts.header.ShowTalentDraws(false);
    EXPECT_FALSE(group->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
