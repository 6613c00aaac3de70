/*
 * Builds reward elements through the factory and reads node names, sprites, colours and texts back
 * from what it made. The fixture gives the factory three small builders, one per kind of element,
 * and a fake catalogue that answers by guid. The builders and the checks agree on child names such
 * as Icon, Frame and Amount, so a renamed child has to change on both sides. The later tests take
 * the element component from the returned node and drive it directly: its appearing, its switch
 * from card to material, and its masking.
 */
#include "ui/rewards/ui_rewards_factory.h"

#include "core/sound/sound_data.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/economy/chest_opening.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/shown_reward.h"
#include "ui/rewards/ui_equipment_reward_element.h"
#include "ui/rewards/ui_reward_element.h"
#include "ui/rewards/ui_unit_card_reward_element.h"
#include "ui/ui_fixture.h"

#include <map>

namespace quorvane::testing {
namespace {

class FakeCards : public IShownCards {
  public:
    // The catalogue holds card.knight alone, so card.ghost gets nullopt here, which is how the
    // fallback case is reached.
    std::optional<ShownCard> FindCard(const std::string& guid) const override {
        const auto found = cards.find(guid);
        // The second branch names the optional type because nullopt and a ShownCard have no common
        // type for the conditional.
        return found == cards.end() ? std::nullopt : std::optional<ShownCard>(found->second);
    }
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string& guid,
                                                      RarityType rarity) const override {
        // The sword is the one known piece of equipment; another guid gets nullopt, as with the
        // cards.
        if (guid != "item.sword")
            return std::nullopt;
        // The frame depends on the rarity passed in, so a check on the frame shows whether the
        // reward's rarity arrived: EPIC gives frames/epic, everything else frames/common.
        return ShownEquipment{"icons/sword", rarity == RarityType::EPIC ? "frames/epic" : "frames/common",
                              "outlines/weapon", Color::Hex("#9b4dff")};
    }
    // Public, so the chest test can take the same card by guid and hand it to an element itself.
    std::map<std::string, ShownCard> cards{
        {"card.knight",
         {"Knight", "Guards the gate.", "cards/knight", "frames/rare", Color::Hex("#3d9bff"), false,
          "icons/knight_shard", "Knight shard", "Makes knights stronger."}}};
};

// The image sits on a new child of its own, and the name given here is what Picture later searches
// for.
Image& AddPicture(Node& parent, const std::string& name) {
    return AddRectChild(parent, name).GetNode().AddComponent<Image>();
}
// The name is fixed because Amount looks for exactly this child on every kind of element.
Text& AddLabel(Node& parent) {
    return AddRectChild(parent, "Amount").GetNode().AddComponent<Text>();
}

class RewardsFactoryTest : public UITest {
  protected:
    // The builders come in the order generic, equipment, unit card, and each returns its own
    // element type. The last one captures the fixture because it needs the address of the appear
    // sound when it runs.
    UIRewardsFactory factory{
        {[](Node& parent) -> UIRewardElement& {
             Node& node = AddRectChild(parent, "Generic").GetNode();
             return node.AddComponent<UIRewardElement>(AddPicture(node, "Icon"), AddLabel(node));
         },
         [](Node& parent) -> UIEquipmentRewardElement& {
             Node& node = AddRectChild(parent, "Equipment").GetNode();
             // Braces evaluate their items from left to right, so the children are added in the
             // order written. The generic builder passes its two as call arguments, whose order is
             // unspecified, which is harmless while children are found by name.
             return node.AddComponent<UIEquipmentRewardElement>(UIEquipmentRewardElement::Parts{
                 AddPicture(node, "Icon"), AddPicture(node, "Frame"), AddPicture(node, "Type"),
                 AddPicture(node, "Outline"), AddLabel(node)});
         },
         [this](Node& parent) -> UIUnitCardRewardElement& {
             Node& node = AddRectChild(parent, "UnitCard").GetNode();
             UIUnitCardRewardElement::Parts parts{AddPicture(node, "Icon"), AddPicture(node, "Frame"),
                                                  AddPicture(node, "Outline"), AddLabel(node)};
             // The burst, the mark and the sound are pointers, filled in after the pictures and
             // the label. The sound is a member of the fixture, so it lasts as long as the tests
             // use the element.
             parts.burst = &AddRectChild(node, "Burst").GetNode();
             parts.newMark = &AddRectChild(node, "New").GetNode();
             parts.appearSound = &appear;
             return node.AddComponent<UIUnitCardRewardElement>(parts);
         }},
        cards};
    // Nothing is checked on the way, so the name must be one the element's builder adds: Type, for
    // example, exists on equipment alone.
    static Image& Picture(const RectTransform& element, const char* name) {
        return *element.GetNode().Find(name)->GetComponent<Image>();
    }
    static const std::string& Amount(const RectTransform& element) {
        return element.GetNode().Find("Amount")->GetComponent<Text>()->GetText();
    }

    FakeCards cards;
    // The burst test counts plays under this same name, card.
    const SoundData appear{{"card"}, 1};
};

// The first three rows take one kind each. The fourth asks for a unit card the catalogue lacks,
// and gets a generic element with the reward's own icon plus a line in the log.
TEST_F(RewardsFactoryTest, EachKindGetsItsElementAndAnUnknownCardFallsBackToTheGenericOne) {
    // Must exist before the first CreateElement, or the message about the missing card would go by
    // unseen.
    log::Capture log;
    struct Case {
        ShownReward reward;
        const char* element;
        const char* icon;
        const char* amount;
    };
    // A generic element shows the bare number, shortened when large: 12345 becomes 12.3K and 1
    // stays 1. Equipment and cards put an x in front, so 2 becomes x2. The sword's row spells out
    // the fields in between because rarity comes last and the values are matched by position.
    const Case cases[] = {
        {{"item.coins", "icons/coin", "Coins", 12345}, "Generic", "icons/coin", "12.3K"},
        {{"item.sword", "icons/sword", "Sword", 2, ShownItemKind::Equipment, nullptr, "", RarityType::EPIC},
         "Equipment",
         "icons/sword",
         "x2"},
        {{"card.knight", "cards/knight", "Knight", 3, ShownItemKind::UnitCard},
         "UnitCard",
         "cards/knight",
         "x3"},
        {{"card.ghost", "icons/ghost", "Ghost", 1, ShownItemKind::UnitCard}, "Generic", "icons/ghost", "1"},
    };
    for (const Case& c : cases) {
        RectTransform& element = factory.CreateElement(c.reward, Canvas());
        EXPECT_EQ(element.GetNode().Name(), c.element) << c.reward.itemGuid;
        EXPECT_EQ(Picture(element, "Icon").SpriteName(), c.icon) << c.reward.itemGuid;
        EXPECT_EQ(Amount(element), c.amount) << c.reward.itemGuid;
    }
    EXPECT_TRUE(log.Contains("No unit card card.ghost"));

    // A second sword is made to check the parts that come from CreateEquipmentItem and not from
    // the reward: the frame, the colour of the type picture and the outline.
    RectTransform& sword = factory.CreateElement(cases[1].reward, Canvas());
    EXPECT_EQ(Picture(sword, "Frame").SpriteName(), "frames/epic") << "the reward's rarity";
    EXPECT_EQ(Picture(sword, "Type").GetColor(), Color::Hex("#9b4dff"));
    EXPECT_EQ(Picture(sword, "Outline").SpriteName(), "outlines/weapon");
}

// The reward carries no name or icon, so the frame and the outline's colour have to come from the
// catalogue's card.
TEST_F(RewardsFactoryTest, ANewCardIsMarkedAndPopsInWithItsBurstInGameTime) {
    RectTransform& rect =
        factory.CreateElement({"card.knight", "", "", 2, ShownItemKind::UnitCard}, Canvas());
    auto& card = *rect.GetNode().GetComponent<UIUnitCardRewardElement>();
    Node& burst = *rect.GetNode().Find("Burst");
    Node& mark = *rect.GetNode().Find("New");
    EXPECT_EQ(Picture(rect, "Outline").GetColor(), Color::Hex("#3d9bff"));
    EXPECT_EQ(Picture(rect, "Frame").SpriteName(), "frames/rare");
    EXPECT_TRUE(mark.IsActiveSelf());
    EXPECT_FALSE(burst.IsActiveSelf());

    bool done = false;
    // The card shrinks to zero at once, before the half second of delay has begun to pass, so it
    // can't be seen while it waits.
    card.Appear(0.5f, [&] { done = true; });
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 0.0f);
    // A whole second with time stopped is twice the delay, yet the burst stays off: the delay
    // counts game time.
    timeScale = 0;
    StepSeconds(1);
    EXPECT_FALSE(burst.IsActiveSelf());
    timeScale = 1;
    // 0.6 s of game time is past the 0.5 s delay, so burst and sound have started while the pop
    // still runs. Another 0.35 s brings the total to 0.95 s, by which the pop is over and the
    // callback has run.
    StepSeconds(0.6f);
    EXPECT_TRUE(burst.IsActiveSelf());
    EXPECT_EQ(EffectsPlayed("card"), 1);
    EXPECT_FALSE(done);
    StepSeconds(0.35f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(rect.GetNode().LocalScale().x, 1.0f);

    // The same element turns from a new card into a material: the mark and the burst left on by
    // the pop must both go. The material's scale is set on the Icon child, while the pop scales
    // the whole element.
    card.SetMaterialReward("icons/knight_shard", 5);
    EXPECT_TRUE(card.IsMaterial());
    EXPECT_EQ(Picture(rect, "Icon").SpriteName(), "icons/knight_shard");
    EXPECT_FLOAT_EQ(rect.GetNode().Find("Icon")->LocalScale().x, UIUnitCardRewardElement::kMaterialIconScale);
    EXPECT_EQ(Amount(rect), "x5");
    EXPECT_FALSE(mark.IsActiveSelf());
    EXPECT_FALSE(burst.IsActiveSelf());
}

TEST_F(RewardsFactoryTest, AChestDrawShowsAsTheCardOrItsMaterialAsTheOpeningSays) {
    RectTransform& rect =
        factory.CreateElement({"card.knight", "", "", 1, ShownItemKind::UnitCard}, Canvas());
    auto& card = *rect.GetNode().GetComponent<UIUnitCardRewardElement>();
    const ShownCard& knight = cards.cards.at("card.knight");
    // The pointer inside the item is null in both draws, so the pictures come from the card passed
    // beside it. With the flags true, false the card itself is shown; with false, true its
    // material is. The amounts 3 and 4 replace the 1 the element was created with.
    card.SetChestReward(knight, ChestRewardDisplayItem{{nullptr, 3, true}, true, false});
    EXPECT_FALSE(card.IsMaterial());
    EXPECT_EQ(Picture(rect, "Icon").SpriteName(), "cards/knight");
    EXPECT_EQ(Amount(rect), "x3");
    card.SetChestReward(knight, ChestRewardDisplayItem{{nullptr, 4, false}, false, true});
    EXPECT_TRUE(card.IsMaterial());
    EXPECT_EQ(Picture(rect, "Icon").SpriteName(), "icons/knight_shard");
    EXPECT_EQ(Amount(rect), "x4");
}

TEST_F(RewardsFactoryTest, AGenericElementCanDrawPastTheClipOfItsList) {
    RectTransform& rect = factory.CreateElement({"item.gems", "icons/gem", "Gems", 20}, Canvas());
    // One call on the element has to reach both the icon and the label, since each is a graphic
    // with its own maskable flag.
    rect.GetNode().GetComponent<UIRewardElement>()->DisableMaskable();
    EXPECT_FALSE(Picture(rect, "Icon").IsMaskable());
    EXPECT_FALSE(rect.GetNode().Find("Amount")->GetComponent<Text>()->IsMaskable());
}

}  // namespace
}  // namespace quorvane::testing
